#include "unitdesk/devices/dialogs/config_file.h"

#include "platform/base/format.h"
#include "platform/dos/files.h"
#include "platform/dos/profile.h"
#include "unitdesk/devices/document.h"
#include "unitdesk/devices/records/lookups.h"

namespace unitdesk {
namespace {

constexpr std::string_view kGroupSection = "NLM";
constexpr std::uint32_t kNoCleaningSlot = 0xFFFF;

std::string EntryKey(int number)
{
    return base::Format("NLM%d", number);
}

std::string Switch(bool on)
{
    return on ? "ENABLED" : "DISABLED";
}

/// The tape server reads them without a separator.
std::string ScsiIds(const auto& devices)
{
    std::string ids;
    for (const CDeviceNode* device : devices)
        ids += std::to_string(device->Device().ScsiId);
    return ids;
}

std::string CleanTape(const CChangerRecord& changer)
{
    if (changer.CleanTapeFirst == kNoCleaningSlot)
        return Switch(changer.CleanTapeSecond != 0);
    return std::to_string(changer.CleanTapeFirst) + ' ' + std::to_string(changer.CleanTapeSecond);
}

void WriteChangerSection(base::IniText& file, const CChangerRecord& changer, const std::string& group,
                         const std::string& section)
{
    const std::pair<const char*, std::string> settings[] = {
        {"GROUP", group},
        {"CHANGER", std::to_string(changer.ScsiId)},
        {"SCSILIST", ScsiIds(changer.Document->DrivesOfChanger(changer.DeviceNumber))},
        {"BOARD", GetBoardTextOfDevice(changer)},
        {"CLEANTAPE", CleanTape(changer)},
        {"CLEANING_TIMEOUT", std::to_string(changer.CleaningTimeout)},
        {"CLEANING_RETRY_INTERVAL", std::to_string(changer.CleaningRetryInterval)},
        {"AUTOMOUNT", Switch(changer.AutoMount)},
        {"BARCODE", Switch(changer.Barcode)},
        {"INITTAPE", Switch(changer.InitTape)},
        {"INITDRIVE", Switch(changer.InitDrive)},
        {"AUTOINIT_THRESHOLD", std::to_string(changer.AutoInitThreshold)},
    };
    for (const auto& [key, value] : settings)
        file.Set(section, key, value);
}

void WriteGroupEntry(base::IniText& file, int number, const DeviceGroup& group)
{
    const std::string key = EntryKey(number);
    if (const CDeviceNode* changer = group.Changer()) {
        file.Set(kGroupSection, key, "changer section-" + key);
        WriteChangerSection(file, changer->Changer(), group.name, key);
        return;
    }
    const std::vector<const CDeviceNode*> drives = group.Devices();
    file.Set(kGroupSection, key,
             (group.GroupHasStacker() ? "stacker group-" : "standard group-") + group.name + " board-" +
                 GetBoardTextOfDevice(drives.back()->Device()) + " scsiid-" + ScsiIds(drives));
}

} // namespace

bool BackupConfigFile(const std::string& path, const std::string& backupPath)
{
    const auto content = dos::ReadFile(path);
    return content && dos::WriteFile(backupPath, *content).Ok();
}

bool WriteGroupEntries(const std::string& path, const std::vector<DeviceGroup>& groups)
{
    // The dialog tells of a file that could not be written.
    return dos::Profile(path).Quiet().Edit([&](base::IniText& file) {
        int number = 1;
        for (const DeviceGroup& group : groups) {
            if (!group.Devices().empty())
                WriteGroupEntry(file, number++, group);
        }
        for (; !file.Find(kGroupSection, EntryKey(number)).value_or("").empty(); ++number)
            file.Set(kGroupSection, EntryKey(number), "");
    });
}

} // namespace unitdesk
