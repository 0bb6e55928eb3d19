#pragma once

// Installs tape hardware on a server of the site, for tests and for mksite:
//
//     tapeserver::Setup("FS1").AddAdapter(0)
//         .AddChanger({.number = 1, .slotCount = 20, .drives = {2, 3}}).Put({1, 3}, {.name = "WEEK1"}).Load({1, 3}, 2)
//         .AddDrive({.number = 4, .scsiId = 5}).Put({4}, {});

#include "standins/tapeserver/hardware.h"

namespace tapeserver {

struct DriveSetup {
    std::uint8_t number = 0;
    std::uint8_t adapter = 0;
    std::uint8_t scsiId = 0;
    tape::Technology technology = tape::Technology::FourMillimetre;
    tape::Compression compression = tape::Compression::On;
    std::string group;
    bool stacker = false;
};

struct ChangerSetup {
    std::uint8_t number = 0;
    std::uint8_t adapter = 0;
    std::uint8_t scsiId = 0; ///< its drives take the ids that follow
    std::uint32_t slotCount = 0;
    std::vector<std::uint8_t> drives; ///< their device numbers
    tape::Technology technology = tape::Technology::FourMillimetre;
    tape::ChangerModel model = tape::ChangerModel::Library;
    std::string group;
    bool importExport = true;
    bool canClean = true;
};

class Setup {
public:
    explicit Setup(std::string_view server) : hardware_(server) {}

    /// Its board is named "SCSI" and its number.
    Setup& AddAdapter(std::uint8_t number, tape::Bus bus = tape::Bus::Pci);
    /// With its drives. New devices are empty.
    Setup& AddChanger(const ChangerSetup& changer);
    Setup& AddDrive(const DriveSetup& drive);
    Setup& Put(Place place, const Medium& medium);
    Setup& Load(Place slot, std::uint8_t drive);

    /// Changes any field of a device.
    template <class Change>
    Setup& Edit(std::uint8_t device, Change change)
    {
        tape::TapeDeviceRecord record = hardware_.Device(device);
        change(record);
        hardware_.Store(record);
        return *this;
    }

    /// What a window would have to be told of the changes so far.
    std::vector<tape::Event> TakeEvents() { return hardware_.TakeEvents(); }

private:
    Hardware hardware_;
};

} // namespace tapeserver
