#include "standins/tapeserver/groups.h"

#include "platform/base/format.h"
#include "platform/base/ini.h"
#include "standins/tapeserver/home.h"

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

std::vector<Group> ReadGroups(std::string_view server)
{
    const auto path = FindInHome(server, "NLM\\DECKHUB.CFG");
    Require(path.has_value(), tape::Status::ConfigurationError);
    const base::IniText file = base::IniFile(*path).Read();
    std::vector<Group> groups;
    for (const std::string& key : file.Keys("NLM")) {
        if (const std::string entry = file.Find("NLM", key).value_or(""); !entry.empty())
            groups.push_back(ParseEntry(file, entry));
    }
    return groups;
}

} // namespace

void ReadConfiguration(Hardware& hardware)
{
    const std::vector<Group> groups = ReadGroups(hardware.Server());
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
}

} // namespace tapeserver
