/*
 * Turns short setup structs into full adapter, drive and changer records and stores them, with
 * their media, in the Hardware that a Setup holds. NewDevice fills the fields that drives and
 * changers share; NewDrive adds those of a drive, whether it stands alone or inside a changer. The
 * calls that add or move something return the Setup itself, so they chain. Edit can then change a
 * stored record where these defaults do not suit.
 */
#include "standins/tapeserver/setup.h"

#include "platform/base/format.h"

namespace tapeserver {
namespace {

using namespace tape;

// The id that the adapter itself occupies on its bus.
constexpr std::uint8_t kHostScsiId = 7;
constexpr std::uint16_t kNoCleaningSlot = 0xFFFF;
constexpr std::uint32_t kSlotsPerMagazine = 10;

struct DriveModel {
    const char* product;
    std::uint8_t mediumType;
    std::uint8_t densityCode;
};

// A technology without a case of its own becomes a "Vault 20" with density code 0.
DriveModel ModelOf(Technology technology)
{
    switch (technology) {
    case Technology::FourMillimetre: return {"Spool 4000", 0, 0x24};
    case Technology::EightMillimetre: return {"Helix 8500", 0, 0x15};
    case Technology::QuarterInch: return {"Linea 525", 0, 0x11};
    default: return {"Vault 20", 0, 0};
    }
}

// Does not read compression or stacker from the setup; NewDrive does that, so neither reaches a
// changer's record.
TapeDeviceRecord NewDevice(const DriveSetup& setup)
{
    const DriveModel model = ModelOf(setup.technology);
    return {.group = setup.group,
            .number = setup.number,
            .adapter = setup.adapter,
            .scsiVersion = 2,
            .scsiId = setup.scsiId,
            .technology = setup.technology,
            .serverNumber = setup.number,
            .recordFlags = record_flag::kValid,
            .mediumType = model.mediumType,
            .densityCode = model.densityCode,
            .operation = Operation::Idle,
            .vendor = "NORBECK",
            .product = model.product,
            .revision = "2.04"};
}

TapeDeviceRecord NewDrive(const DriveSetup& setup)
{
    TapeDeviceRecord drive = NewDevice(setup);
    drive.recordFlags |= setup.stacker ? record_flag::kStacker : 0;
    drive.model = static_cast<std::uint32_t>(setup.technology);
    drive.deviceFlags = device_flag::kNoMedium;
    drive.compression = setup.compression;
    drive.blockSize = 512;
    drive.bufferSize = 1024 * 1024;
    drive.mediumKind = MediaKind::Unallocated;
    return drive;
}

} // namespace

Setup& Setup::AddAdapter(std::uint8_t number, Bus bus)
{
    const bool pci = bus == Bus::Pci;
    // Ports and memory windows are spaced by the adapter number so that adapters do not overlap.
    // PCI adapter 1 gets ports from 0xE100, memory from 0xCC000, interrupt 11 and bus slot 3.
    hardware_.Store(TapeAdapterRecord{
        .number = number,
        .hostScsiId = kHostScsiId,
        .busSlot = bus == Bus::Isa ? TapeAdapterRecord::kNotSet : 2u + number,
        .bus = bus,
        .ioPort = (pci ? 0xE000u : 0x330u) + 0x100u * number,
        .ioLength = 0x100,
        .memoryAddress = 0xC8000u + 0x4000u * number,
        .memoryLength = 0x4000,
        .interrupt = 10u + number,
        .dmaChannel = pci ? TapeAdapterRecord::kNotSet : 5,
        .largestTransfer = 64 * 1024,
        .flags = TapeAdapterRecord::kBusMaster | TapeAdapterRecord::kSynchronous |
                 (pci ? TapeAdapterRecord::kScatterGather | TapeAdapterRecord::kConcurrent : 0),
        .board = base::Format("SCSI%d", number),
        .heading = pci ? "Norbeck FastBus 40" : "Norbeck Classic 16",
        .detail = "SCSI-2 host adapter, driver version 3.10",
    });
    return *this;
}

Setup& Setup::AddChanger(const ChangerSetup& setup)
{
    // Serves first for the changer, then for its drives, which thereby inherit adapter, technology
    // and group. Compression and stacker keep the defaults of DriveSetup.
    DriveSetup device{.number = setup.number,
                      .adapter = setup.adapter,
                      .scsiId = setup.scsiId,
                      .technology = setup.technology,
                      .group = setup.group};
    TapeDeviceRecord changer = NewDevice(device);
    changer.recordFlags |= record_flag::kChanger;
    changer.model = static_cast<std::uint32_t>(setup.model);
    changer.product =
        base::Format("%s %d", setup.model == ChangerModel::Library ? "Library" : "Loader", setup.slotCount);
    changer.slotCount = setup.slotCount;
    changer.importExportCount = setup.importExport;
    // Only full magazines count, but there is at least one: 20 slots give 2, 25 also give 2, and 5
    // give 1. The upper limit of 200 keeps the cast within a byte.
    changer.magazineCount = static_cast<std::uint8_t>(std::clamp(setup.slotCount / kSlotsPerMagazine, 1u, 200u));
    changer.changerFlags =
        changer_flag::kAutoMount | changer_flag::kBarcode | (setup.canClean ? changer_flag::kCanClean : 0);
    changer.cleanTapeFirst = kNoCleaningSlot;
    changer.cleaningTimeout = 300;
    changer.cleaningRetryInterval = 60;

    std::vector<TapeDeviceRecord> drives;
    for (const std::uint8_t number : setup.drives) {
        device.number = number;
        // Raised before use, because the changer holds the first id: a changer at 0 with drives
        // {2, 3} puts drive 2 at id 1 and drive 3 at id 2.
        ++device.scsiId;
        drives.emplace_back(NewDrive(device)).changerMember = 1;
        // A drive beyond the end of the record's list makes at() throw, before anything of this
        // changer is stored.
        changer.drives.at(changer.driveCount++) = {.scsiId = device.scsiId, .number = number};
    }
    // Stored only now because the loop above fills in its list of drives.
    hardware_.Store(changer);
    for (const TapeDeviceRecord& drive : drives)
        hardware_.Store(drive);
    return *this;
}

Setup& Setup::AddDrive(const DriveSetup& drive)
{
    hardware_.Store(NewDrive(drive));
    return *this;
}

Setup& Setup::Put(Place place, const Medium& medium)
{
    hardware_.Put(place, medium);
    return *this;
}

Setup& Setup::Load(Place slot, std::uint8_t drive)
{
    hardware_.MoveToDrive(slot, drive);
    return *this;
}

} // namespace tapeserver
