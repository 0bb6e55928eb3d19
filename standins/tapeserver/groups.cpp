#include "standins/tapeserver/groups.h"

#include "platform/base/format.h"
#include "platform/base/ini.h"
#include "platform/netware/network_database.h"
#include "standins/tapeserver/home.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <map>

namespace tapeserver {
namespace {

struct Group {
    std::string name;
    std::string board;
    /// A changer's id; for drives, one digit each.
    std::string scsiIds;
    bool isChanger = false;

    bool Holds(const tape::TapeDeviceRecord& device, std::string_view deviceBoard) const
    {
        const std::string id = std::to_string(device.scsiId);
        return device.IsChanger() == isChanger && device.changerMember == 0 && deviceBoard == board &&
               (isChanger ? scsiIds == id : scsiIds.find(id) != scsiIds.npos);
    }
};

Group ParseEntry(const base::IniText& file, const std::string& entry)
{
    constexpr std::string_view kChanger = "changer section-";
    if (entry.starts_with(kChanger)) {
        const auto value = [&](const char* key) { return file.Find(entry.substr(kChanger.size()), key).value_or(""); };
        return {value("GROUP"), value("BOARD"), value("CHANGER"), true};
    }
    static const QRegularExpression drives("^(?:standard|stacker) group-(.*) board-(.*) scsiid-([0-9]+)$");
    const QRegularExpressionMatch match = drives.match(base::ToQString(entry));
    Require(match.hasMatch(), tape::Status::ConfigurationError);
    return {base::ToBytes(match.captured(1)), base::ToBytes(match.captured(2)), base::ToBytes(match.captured(3))};
}

constexpr char kReadSchema[] = "CREATE TABLE IF NOT EXISTS tape_configurations(server TEXT PRIMARY KEY, digest BLOB)";

/// The content of DECKHUB.CFG, as every INI file is read; none when there is no such file or it cannot be read.
std::optional<std::string> LoadConfiguration(std::string_view server)
{
    const auto path = FindInHome(server, "NLM\\DECKHUB.CFG");
    const auto file = path ? base::IniFile(*path).TryRead() : std::nullopt;
    return file ? std::optional(file->Content()) : std::nullopt;
}

base::Bytes DigestOf(const std::string& content)
{
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView(content.data(), std::ssize(content)), QCryptographicHash::Sha256);
    return base::Bytes(digest.begin(), digest.end());
}

/// The digest of the file that the server last read; none before its first.
std::optional<base::Bytes> LastRead(std::string_view server)
{
    sql::Database& site = nw::NetworkDatabase();
    if (!nw::HasTable(site, "tape_configurations"))
        return std::nullopt;
    return site.Value<base::Bytes>("SELECT digest FROM tape_configurations WHERE server = ?", server);
}

/// In the request's transaction, so that it commits with the groups that the file gave.
void NoteRead(std::string_view server, const std::string& content)
{
    sql::Database& site = nw::NetworkDatabase();
    site.ExecuteScript(kReadSchema);
    site.Execute("INSERT OR REPLACE INTO tape_configurations VALUES(?, ?)", server, DigestOf(content));
}

std::vector<Group> ReadGroups(const std::string& content)
{
    const base::IniText file(content);
    std::vector<Group> groups;
    for (const std::string& key : file.Keys("NLM")) {
        if (const std::string entry = file.Find("NLM", key).value_or(""); !entry.empty())
            groups.push_back(ParseEntry(file, entry));
    }
    return groups;
}

void Apply(Hardware& hardware, const std::string& content)
{
    const std::vector<Group> groups = ReadGroups(content);
    std::map<std::uint32_t, std::string> boards;
    for (const tape::TapeAdapterRecord& adapter : hardware.Adapters())
        boards[adapter.number] = adapter.board;

    const std::vector<tape::TapeDeviceRecord> devices = hardware.Devices();
    std::map<std::uint8_t, std::string> names;
    for (const tape::TapeDeviceRecord& device : devices) {
        for (const Group& group : groups) {
            if (!group.Holds(device, boards[device.adapter]))
                continue;
            names[device.number] = group.name;
            for (const tape::ChangerDrive& drive : device.Drives())
                names[drive.number] = group.name;
        }
    }
    for (tape::TapeDeviceRecord device : devices) {
        if (std::exchange(device.group, names[device.number]) != names[device.number])
            hardware.Store(device);
    }
    NoteRead(hardware.Server(), content);
}

} // namespace

void ReadConfiguration(Hardware& hardware)
{
    const std::optional<std::string> content = LoadConfiguration(hardware.Server());
    Require(content.has_value(), tape::Status::ConfigurationError);
    Apply(hardware, *content);
}

void FollowConfiguration(Hardware& hardware)
{
    const std::optional<std::string> content = LoadConfiguration(hardware.Server());
    if (!content)
        return;
    const std::optional<base::Bytes> lastRead = LastRead(hardware.Server());
    // A server that has never read it takes the groups that its devices have as the file's.
    if (!lastRead) {
        NoteRead(hardware.Server(), *content);
        return;
    }
    if (*lastRead == DigestOf(*content))
        return;
    try {
        Apply(hardware, *content);
    } catch (const Refusal&) {
        // A file that cannot be read as groups is refused when the server is told to read it.
    }
}

} // namespace tapeserver
