/*
 * Answers questions about media, pools and serials from the server's tables and from the
 * document's media nodes. The public functions open the tables they need through Open; one that
 * did not open finds nothing, which only ProposeMediaSerial tells apart by asking IsOpen. A serial
 * has two tests, LiveHolder for the records and IsCarried for the nodes, and IsInUse joins them.
 * ProposeMediaSerial reserves nothing, so a proposed serial can be taken by someone else before it
 * is used.
 */
#include "unitdesk/devices/dialogs/media_database.h"

#include "common/records/database.h"
#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/dos/paths.h"
#include "unitdesk/devices/dialogs/labelling.h"
#include "unitdesk/devices/records/texts.h"
#include "unitdesk/shell/support/decimal_strings.h"

#include <QComboBox>

namespace unitdesk {
namespace {

using records::PoolRecord;
using records::TapeRecord;

/// A table that did not open finds nothing.
template <class Record>
records::Table<Record> Open(const CTSDoc& document)
{
    const std::string directory = document.GetTapeServerDatabaseDir();
    document.UseServerConnection();
    const auto path = dos::Resolve(directory + '\\' + std::string(Record::kFileName));
    // An empty directory has to be caught here, because the path would then be a backslash and the
    // file name, which might still resolve.
    return records::Table<Record>(path && !directory.empty() ? *path : base::HostPath());
}

std::string_view Significant(std::string_view digits)
{
    // Drops leading zeros, so that "0042" and "42" compare alike. For a string of zeros npos is
    // capped at the length, which leaves an empty view.
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

bool HasSerialLeft(const PoolRecord& pool)
{
    std::string end;
    // The end is one past the last serial: base "1000" and range "500" give "1500", so "1499" is
    // still left and "1500" is not. A next serial that is empty or does not begin with a digit
    // counts as none left.
    return AddDecimalStrings(pool.serialBase.c_str(), pool.serialRange.c_str(), end) == DecimalSum::Done &&
           pool.nextSerial.find_first_of("0123456789") == 0 &&
           CompareDecimalStrings(Significant(end), Significant(pool.nextSerial)) > 0;
}

std::optional<TapeRecord> LiveHolder(records::Table<TapeRecord>& tapes, const std::string& serial)
{
    // Erased records can carry the same serial as a live one, so all matches are fetched and the
    // first that is not erased is taken.
    const auto records = tapes.FindAll(TapeRecord::BySerialNumber, {.serialNumber = serial.substr(0, kLongestSerial)});
    const auto live = std::ranges::find_if_not(records, &TapeRecord::IsErased);
    return live != records.end() ? std::optional(*live) : std::nullopt;
}

/// A medium of the server keeps the serial that it carries, whatever its record says, and the tape server gives it to
/// no other.
bool IsCarried(const CTSDoc& document, std::string_view serial)
{
    return std::ranges::any_of(document.Nodes(kMediaKind), [&](const CDeviceNode* node) {
        return base::EqualsIgnoringCase(node->Media().AltName, serial);
    });
}

// The caller passes the table, so that ProposeMediaSerial can test many serials on one that it
// opened once.
bool IsInUse(const CTSDoc& document, records::Table<TapeRecord>& tapes, const std::string& serial)
{
    return LiveHolder(tapes, serial) || IsCarried(document, serial);
}

} // namespace

std::optional<TapeRecord> FindTapeRecord(const CTSDoc& document, const CMediaRecord& medium)
{
    // The key joins name, sequence and media id, so a name alone does not find a record.
    return Open<TapeRecord>(document).Find(TapeRecord::ByMedium,
                                           {.name = base::ToBytes(FormatMediaName(medium)),
                                            .sequence = static_cast<std::uint16_t>(medium.Sequence),
                                            .mediaId = medium.MediaId});
}

std::string GetMediaPoolName(const CMediaRecord& medium)
{
    // Each step needs the one before: a missing document, tape record or pool record ends in the
    // no-pool name.
    const auto tape = medium.Document ? FindTapeRecord(*medium.Document, medium) : std::nullopt;
    const auto pool = tape ? Open<PoolRecord>(*medium.Document).FindById(tape->poolId) : std::nullopt;
    return pool ? pool->name : base::ToBytes(FormatNoPool());
}

std::string ProposeMediaSerial(const CTSDoc& document, const std::string& poolName)
{
    auto tapes = Open<TapeRecord>(document);
    // The pool's next serial is passed by while it is in use: a medium of another pool, or a typed serial, may have
    // taken it, or it may have been set so.
    if (auto pool = Open<PoolRecord>(document).Find(PoolRecord::ByName, {.name = poolName})) {
        // Only the local copy of the record is raised. The range is tested again before each
        // serial, and a pool that runs out falls through to the clock.
        for (std::string raised; HasSerialLeft(*pool); pool->nextSerial = raised) {
            if (!IsInUse(document, tapes, pool->nextSerial))
                return pool->nextSerial;
            if (AddDecimalStrings(pool->nextSerial.c_str(), "1", raised) != DecimalSum::Done)
                break;
        }
    }

    // In a table that is not open every serial would look unused, so the loop below would answer
    // one that was never checked against the records.
    if (!tapes.IsOpen())
        return {};
    // Counting on finds what waiting for the clock would.
    for (auto time = static_cast<std::uint32_t>(base::Now().toSecsSinceEpoch());; ++time) {
        // Ten padded digits hold any 32-bit time: 1700000000 gives "W61700000000". Unlike in
        // IsInUse, an erased record rules the serial out here too.
        if (std::string serial = base::Format("W6%010lu", time);
            !tapes.Find(TapeRecord::BySerialNumber, {.serialNumber = serial}) && !IsCarried(document, serial))
            return serial;
    }
}

int FillPoolCombo(const CTSDoc& document, QComboBox& combo, bool includeNoPoolName)
{
    combo.clear();
    // If the table did not open, the list stays empty and the answer is 0.
    for (const PoolRecord& pool : Open<PoolRecord>(document).All(PoolRecord::ByName)) {
        if (includeNoPoolName || !base::EqualsIgnoringCase(pool.name, base::ToBytes(FormatNoPool())))
            combo.addItem(base::ToQString(pool.name));
    }
    return combo.count();
}

bool IsMediaSerialFree(const CTSDoc& document, const std::string& serial)
{
    // Also true when the table cannot be read, so it does not prove that the serial is unused.
    return !FindMediaSerialHolder(document, serial);
}

std::optional<TapeRecord> FindMediaSerialHolder(const CTSDoc& document, const std::string& serial)
{
    auto tapes = Open<TapeRecord>(document);
    return LiveHolder(tapes, serial);
}

// Not the reverse of IsMediaSerialFree: a serial whose record is erased, but which a medium still
// carries, is free there and in use here.
bool IsMediaSerialInUse(const CTSDoc& document, const std::string& serial)
{
    auto tapes = Open<TapeRecord>(document);
    return IsInUse(document, tapes, serial);
}

} // namespace unitdesk
