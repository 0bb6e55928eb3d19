#include "standins/tapeserver/changes.h"

#include "platform/netware/network_database.h"
#include "standins/tapeserver/catalog.h"

#include <QRandomGenerator>

#include <ranges>

namespace tapeserver {
namespace {

// A change is kept with the label that it replaces and the whole medium that it puts in its place. Its number is
// drawn at random, so that no number that network.db still knows comes back for another change.
constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS changes(number INTEGER UNIQUE, server TEXT, device INTEGER, slot INTEGER,
                                       before_name TEXT, before_id INTEGER, before_sequence INTEGER, before_serial TEXT,
                                       name TEXT, id INTEGER, sequence INTEGER, serial TEXT, expiry INTEGER,
                                       kind INTEGER, barcode TEXT, write_protected INTEGER, cleaning INTEGER,
                                       dismounted INTEGER);
)";

constexpr char kMadeSchema[] = "CREATE TABLE IF NOT EXISTS tape_changes_made(number INTEGER PRIMARY KEY)";

/// Beside network.db, and not in it: it must hold the change before network.db commits anything.
base::HostPath ChangesFile()
{
    return nw::NetworkFile().parent_path() / "tape_changes.db";
}

struct Change {
    std::int64_t number = 0;
    /// The changes that a batch made after this one to the same place, each from the medium that the one before left.
    std::vector<std::int64_t> followers;
    Place place;
    Medium before; ///< only its label
    Medium after;
};

/// What tells one label from another.
auto LabelOf(const Medium& medium)
{
    return std::tie(medium.name, medium.id, medium.sequence, medium.serial);
}

std::vector<Change> ChangesOn(sql::Database& file, const std::string& server)
{
    std::vector<Change> changes;
    for (const sql::Row& row : file.Query("SELECT number, device, slot, before_name, before_id, before_sequence, "
                                          "before_serial, name, id, sequence, serial, expiry, kind, barcode, "
                                          "write_protected, cleaning, dismounted FROM changes WHERE server = ? "
                                          "ORDER BY rowid",
                                          server)) {
        changes.push_back({.number = row.Integer(0),
                           .place = {row.Get<std::uint8_t>(1), row.Get<std::uint32_t>(2)},
                           .before = {.name = row.Text(3),
                                      .serial = row.Text(6),
                                      .id = row.Get<std::uint32_t>(4),
                                      .sequence = row.Get<std::uint32_t>(5)},
                           .after = {.name = row.Text(7),
                                     .serial = row.Text(10),
                                     .id = row.Get<std::uint32_t>(8),
                                     .sequence = row.Get<std::uint32_t>(9),
                                     .expiry = row.Get<std::uint32_t>(11),
                                     .kind = row.Get<tape::MediaKind>(12),
                                     .barcode = row.Text(13),
                                     .writeProtected = row.Integer(14) != 0,
                                     .cleaning = row.Integer(15) != 0,
                                     .dismounted = row.Integer(16) != 0}});
    }
    return changes;
}

/// Joins a change with those that the same request made after it to its place, as a batch that lists a slot twice
/// does: the hardware has the first one's medium before, and the media database shows the last one's after.
std::vector<Change> Joined(std::vector<Change> changes)
{
    std::vector<Change> joined;
    for (Change& change : changes) {
        const auto earlier = std::ranges::find_if(joined | std::views::reverse, [&](const Change& other) {
            return other.place == change.place && LabelOf(other.after) == LabelOf(change.before);
        });
        if (earlier != joined.rend()) {
            earlier->followers.push_back(change.number);
            earlier->after = change.after;
        } else {
            joined.push_back(std::move(change));
        }
    }
    return joined;
}

/// Whether the hardware still has the medium that the change replaces. A place that is gone has none.
bool HasMediumBefore(const Hardware& hardware, const Change& change)
{
    try {
        const auto medium = hardware.MediumAt(change.place);
        return medium && LabelOf(*medium) == LabelOf(change.before);
    } catch (const Refusal&) {
        return false;
    }
}

bool WasMade(std::int64_t change)
{
    sql::Database& site = nw::NetworkDatabase();
    return nw::HasTable(site, "tape_changes_made") &&
           site.Exists("SELECT 1 FROM tape_changes_made WHERE number = ?", change);
}

} // namespace

std::int64_t NoteChange(const Hardware& hardware, Place place, const Medium& before, const Medium& after)
{
    const auto number = static_cast<std::int64_t>(QRandomGenerator::system()->generate64() >> 1);
    sql::Database file(ChangesFile(), sql::OpenMode::Create, nw::kSiteFileAccess);
    file.ExecuteScript(kSchema);
    file.Execute("INSERT INTO changes VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", number,
                 hardware.Server(), place.device, place.slot, before.name, before.id, before.sequence, before.serial,
                 after.name, after.id, after.sequence, after.serial, after.expiry, after.kind, after.barcode,
                 after.writeProtected, after.cleaning, after.dismounted);
    return number;
}

void NoteMade(std::int64_t change)
{
    sql::Database& site = nw::NetworkDatabase();
    site.ExecuteScript(kMadeSchema);
    site.Execute("INSERT OR IGNORE INTO tape_changes_made VALUES(?)", change);
}

void FinishChanges(Hardware& hardware)
{
    // Only what tape_changes.db fails is caught, and the changes stay noted for the next request. A failure of
    // network.db, as on a full disk, may have rolled back the request's transaction, so it fails the request.
    std::optional<sql::Database> file;
    std::vector<Change> changes;
    try {
        if (std::error_code missing; !exists(ChangesFile(), missing))
            return;
        file.emplace(ChangesFile(), sql::OpenMode::Existing);
        if (!nw::HasTable(*file, "changes"))
            return;
        changes = Joined(ChangesOn(*file, hardware.Server()));
    } catch (const sql::Error&) {
        return;
    }
    const auto forget = [&](const std::vector<std::int64_t>& numbers) {
        try {
            for (const std::int64_t number : numbers)
                file->Execute("DELETE FROM changes WHERE number = ?", number);
        } catch (const sql::Error&) {
        }
    };
    try {
        std::optional<Catalog> catalog;
        for (const Change& change : changes) {
            std::vector<std::int64_t> numbers = change.followers;
            numbers.insert(numbers.begin(), change.number);
            // One request made them all, or none.
            if (WasMade(change.number)) {
                for (const std::int64_t number : numbers)
                    nw::NetworkDatabase().Execute("DELETE FROM tape_changes_made WHERE number = ?", number);
            } else if (HasMediumBefore(hardware, change)) {
                if (!catalog)
                    catalog.emplace(hardware.Server());
                // It stays noted until the next request, since this request's transaction may yet fail.
                if (catalog->HasTakenIn(change.before, change.after)) {
                    hardware.Put(change.place, change.after);
                    for (const std::int64_t number : numbers)
                        NoteMade(number);
                    continue;
                }
            }
            forget(numbers);
        }
    } catch (const Refusal&) {
    }
}

} // namespace tapeserver
