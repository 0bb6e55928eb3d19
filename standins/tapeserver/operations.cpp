/*
 * Carries out the requests on the tape hardware: an operation checks the changer, drive and medium
 * that it concerns, and a failed check ends it with the matching status. Operations that read or
 * write a medium go through `Access`, which settles both the medium and the drive that would
 * handle it. New labels, erasures and copies then pass through `Change`, which keeps the media
 * database and the hardware in step, while moves, ejects and the import/export port go to
 * `Hardware` directly.
 */
#include "standins/tapeserver/operations.h"

#include "platform/base/clock.h"
#include "standins/tapeserver/catalog.h"
#include "standins/tapeserver/changes.h"

namespace tapeserver {
namespace {

using namespace tape;

// Free means empty and without a single busy flag, so an offline drive is not free either.
bool IsFree(const TapeDeviceRecord& drive)
{
    return (drive.deviceFlags & device_flag::kNoMedium) && drive.busyFlags == 0;
}

TapeDeviceRecord ReadyDrive(const Hardware& hardware, std::uint8_t number)
{
    TapeDeviceRecord drive = hardware.Drive(number);
    // Offline is tested first, so a drive that is both offline and busy reports NotReady.
    Require(!(drive.busyFlags & busy_flag::kOffline), Status::NotReady);
    Require(!(drive.busyFlags & busy_flag::kBusy), Status::DeviceBusy);
    return drive;
}

TapeDeviceRecord ReadyChanger(const Hardware& hardware, std::uint8_t number)
{
    TapeDeviceRecord changer = hardware.Changer(number);
    // Attention has a status of its own and must be tested first; any other state but Idle counts
    // as busy.
    Require(changer.changerState != ChangerState::Attention, Status::DoorOpen);
    Require(changer.changerState == ChangerState::Idle, Status::DeviceBusy);
    return changer;
}

TapeDeviceRecord ReadyDriveOf(const Hardware& hardware, const TapeDeviceRecord& changer, std::uint8_t number)
{
    // The changer's own record decides on membership, so an existing drive that belongs elsewhere
    // gives DriveNotInChanger, whatever state it is in.
    Require(std::ranges::count(changer.Drives(), number, &ChangerDrive::number) > 0, Status::DriveNotInChanger);
    return ReadyDrive(hardware, number);
}

/// The wanted drive of the changer, which must be empty, or with `kNoDevice` the first that is free.
TapeDeviceRecord EmptyDriveOf(const Hardware& hardware, const TapeDeviceRecord& changer, std::uint8_t wanted)
{
    if (wanted != kNoDevice) {
        TapeDeviceRecord drive = ReadyDriveOf(hardware, changer, wanted);
        Require(IsFree(drive), Status::DriveFull);
        return drive;
    }
    // Members that are loaded, busy or offline are passed over without a refusal; NoFreeDrive
    // follows only when none is left. A drive wanted by number gets the exact reason instead.
    for (const ChangerDrive& member : changer.Drives()) {
        if (TapeDeviceRecord drive = hardware.Drive(member.number); IsFree(drive))
            return drive;
    }
    throw Refusal(Status::NoFreeDrive);
}

Medium MountedMedium(const Hardware& hardware, Place place)
{
    const auto medium = hardware.MediumAt(place);
    // Without a slot the place is a drive, so the slot number decides which status reports that
    // nothing is there. A blank cartridge counts as a medium and passes.
    Require(medium.has_value(), place.slot == kNoSlot ? Status::NoMedium : Status::SlotEmpty);
    Require(!medium->dismounted, Status::Dismounted);
    return *medium;
}

/// A medium that can be read, with the drive that reads it. One in a slot visits that drive and goes back.
struct Access {
    // Only checks and chooses, and moves nothing; `Load` does the moving itself.
    Access(const Hardware& hardware, Place place, std::uint8_t wantedDrive = kNoDevice)
    {
        if (place.slot == kNoSlot) {
            drive = ReadyDrive(hardware, place.device);
            // A drive inside a changer must be addressed through a slot, because its medium
            // belongs to that slot and not to the drive.
            Require(drive.changerMember == 0, Status::BadParameter);
            medium = MountedMedium(hardware, place);
            return;
        }
        const TapeDeviceRecord changer = ReadyChanger(hardware, place.device);
        medium = MountedMedium(hardware, place);
        Require(!medium.cleaning, Status::CleaningTape);
        // A medium that is already in a drive is used there and the wanted drive is ignored: if
        // drive 2 holds it and drive 5 is wanted, the result is drive 2.
        const std::uint8_t holder = hardware.Slot(place).drive;
        drive = holder != kNoDevice ? ReadyDrive(hardware, holder) : EmptyDriveOf(hardware, changer, wantedDrive);
    }

    void RequireWritable() const { Require(!medium.writeProtected, Status::WriteProtected); }

    Medium medium;
    TapeDeviceRecord drive;
};

std::uint32_t NewMediumId(const NewMedium& request)
{
    // The time in milliseconds is part of the seed, so that relabelling with the same name and
    // serial normally gives another id. The checksum has 16 bits, and 0, which a medium without a
    // label has, is raised to 1, so ids run from 1 to 65535.
    const QByteArray seed =
        QByteArray::fromStdString(request.name + request.serial) + QByteArray::number(base::Now().toMSecsSinceEpoch());
    return std::max<std::uint32_t>(qChecksum(seed), 1);
}

/// Writes the medium's new state to the media database through `note`, and then puts it on the hardware. A kill
/// between the two files is made good by the next request: see changes.h.
void Change(Hardware& hardware, Place place, const Medium& before, const Medium& after,
            const std::function<void(Catalog&)>& note)
{
    // The order matters: the change is noted with both states before either store is touched, and
    // marked as made only after both have it. If `note` or `Put` throws, `NoteMade` is not
    // reached.
    const std::int64_t change = NoteChange(hardware, place, before, after);
    Catalog catalog(hardware.Server());
    note(catalog);
    hardware.Put(place, after);
    NoteMade(change);
}

void Label(Hardware& hardware, Place place, std::uint8_t drive, const NewMedium& request)
{
    const Access access(hardware, place, drive);
    access.RequireWritable();
    // Starting from the medium as it is keeps the barcode, and in an assignment also the name, id
    // and expiry. The serial is replaced in either case, even by an empty one.
    Medium medium = access.medium;
    medium.serial = request.serial;
    // An assignment keeps what is on the medium; only a blank one needs a label first.
    if ((request.flags & kFormatMedium) || medium.IsBlank()) {
        // `IsBlank` goes by the name, so a label without one would leave the medium blank.
        Require(!request.name.empty(), Status::BadParameter);
        medium.name = request.name;
        medium.id = NewMediumId(request);
        medium.sequence = 1;
        medium.kind = MediaKind::Product;
        medium.expiry = request.expiry;
    }
    Change(hardware, place, access.medium, medium,
           [&](Catalog& catalog) { catalog.NoteNewMedium(access.medium, medium, request, access.drive); });
}

void Wipe(Hardware& hardware, Place place, std::uint8_t drive, MediumMode mode)
{
    // `Erase` makes the mode from a plain number in the request, so values beyond the last mode
    // are stopped here.
    Require(mode <= MediumMode::HeaderAndSerial, Status::BadParameter);
    const Access access(hardware, place, drive);
    access.RequireWritable();
    // Built from defaults and not from the old medium, so name, id, sequence and expiry are gone.
    // Header mode keeps the serial, the other modes drop it, and the barcode stays in each of
    // them.
    const Medium blank{.serial = mode == MediumMode::Header ? access.medium.serial : "",
                       .barcode = access.medium.barcode};
    Change(hardware, place, access.medium, blank, [&](Catalog& catalog) { catalog.NoteErase(access.medium); });
}

Place SlotOf(std::uint8_t changer, std::uint32_t slot)
{
    // In a `Place`, kNoSlot would turn the changer's number into that of a drive, so it must not
    // get through.
    Require(slot != kNoSlot, Status::NoSuchSlot);
    return {changer, slot};
}

std::pair<Access, Access> AccessPair(const Hardware& hardware, const MediaPairRequestBlock& request)
{
    Require(request.source != request.target, Status::SameMedium);
    std::pair pair(Access(hardware, {request.source.device, request.source.slot}),
                   Access(hardware, {request.target.device, request.target.slot}));
    // Only the source needs content; a blank target is as good as a labelled one.
    Require(!pair.first.medium.IsBlank(), Status::BlankMedium);
    return pair;
}

Place FreeSlotAtPort(const Hardware& hardware, const SlotRequestBlock& request)
{
    Require(ReadyChanger(hardware, request.changer).importExportCount > 0, Status::NoImportExport);
    const Place place = SlotOf(request.changer, request.slot);
    // A slot whose medium is out in a drive is occupied too, since the medium still belongs there.
    Require(!hardware.MediumAt(place), Status::SlotOccupied);
    return place;
}

void SetDismounted(Hardware& hardware, const SlotRangeRequestBlock& request, bool dismounted)
{
    const TapeDeviceRecord changer = ReadyChanger(hardware, request.changer);
    // After this, first <= last < count holds: slots 0 to 9 need a changer with at least ten. The
    // bound also keeps the loop's increment from wrapping round.
    Require(request.firstSlot <= request.lastSlot && request.lastSlot < SlotCount(changer), Status::NoSuchSlot);
    for (Place place{request.changer, request.firstSlot}; place.slot <= request.lastSlot; ++place.slot) {
        auto medium = hardware.MediumAt(place);
        // The exchange sets the new state in the local copy and returns the old one, so empty
        // slots and media already in the wanted state are skipped without a write.
        if (!medium || std::exchange(medium->dismounted, dismounted) == dismounted)
            continue;
        // A medium in a drive goes back to its slot before its state is written. If that drive is
        // not ready, this medium stays unchanged, but the slots before it are already done.
        if (const std::uint8_t drive = hardware.Slot(place).drive; drive != kNoDevice) {
            ReadyDrive(hardware, drive);
            hardware.MoveBack(place);
        }
        hardware.Put(place, medium);
    }
}

} // namespace

void Format(Hardware& hardware, const NewMediumRequestBlock& request)
{
    // A place given by the drive alone has kNoSlot, so `Access` takes its branch for drives in no
    // changer.
    Label(hardware, {request.drive}, kNoDevice, request.medium);
}

void FormatSlots(Hardware& hardware, const SlotListRequestBlock<TapeMediaEntry>& request)
{
    // One wanted drive can serve the whole list, because `Label` leaves the media in their slots.
    for (const TapeMediaEntry& entry : request.entries)
        Label(hardware, SlotOf(request.changer, entry.slot), request.drive, entry.medium);
}

void Erase(Hardware& hardware, const DriveValueRequestBlock& request)
{
    Wipe(hardware, {request.drive}, kNoDevice, MediumMode{request.value});
}

void EraseSlots(Hardware& hardware, const SlotListRequestBlock<SlotModeEntry>& request)
{
    for (const SlotModeEntry& entry : request.entries)
        Wipe(hardware, SlotOf(request.changer, entry.slot), request.drive, entry.mode);
}

void Copy(Hardware& hardware, const MediaPairRequestBlock& request)
{
    const auto [source, target] = AccessPair(hardware, request);
    target.RequireWritable();
    // The label and expiry come from the source, while serial and barcode belong to the target
    // cartridge. A write-protected source must not make its copy write-protected.
    Medium copy = source.medium;
    copy.serial = target.medium.serial;
    copy.barcode = target.medium.barcode;
    copy.writeProtected = false;
    Change(hardware, {request.target.device, request.target.slot}, target.medium, copy,
           [&](Catalog& catalog) { catalog.NoteCopy(source.medium, target.medium, copy, target.drive); });
}

// The label stands for a medium's whole content.
void Compare(Hardware& hardware, const MediaPairRequestBlock& request)
{
    // Serial and barcode are left out, so a medium and its copy compare equal. The ties hold
    // references to the media in `source` and `target`, which outlive the test.
    const auto content = [](const Medium& medium) { return std::tie(medium.name, medium.id, medium.sequence); };
    const auto [source, target] = AccessPair(hardware, request);
    Require(content(source.medium) == content(target.medium), Status::MediaDiffer);
}

void Retension(Hardware& hardware, const DriveRequestBlock& request)
{
    // Nothing is changed; the outcome tells only whether the drive is ready and not free.
    Require(!IsFree(ReadyDrive(hardware, request.drive)), Status::NoMedium);
}

void SetCompression(Hardware& hardware, const DriveValueRequestBlock& request)
{
    TapeDeviceRecord drive = ReadyDrive(hardware, request.drive);
    // A drive in any other compression state has no setting to switch. Below, each value but
    // kCompressionOff switches it on.
    Require(drive.compression == Compression::On || drive.compression == Compression::Off, Status::NotSupported);
    drive.compression = request.value == kCompressionOff ? Compression::Off : Compression::On;
    hardware.Store(drive);
}

void Eject(Hardware& hardware, const DriveRequestBlock& request)
{
    // Constructed for its checks alone: the drive is ready, belongs to no changer and holds a
    // medium that is not dismounted.
    const Access access(hardware, {request.drive});
    hardware.Put({request.drive}, std::nullopt);
}

void Import(Hardware& hardware, const SlotRequestBlock& request)
{
    // The slot is checked before the port is emptied, so a refusal leaves the exported medium in
    // the port.
    const Place place = FreeSlotAtPort(hardware, request);
    hardware.Put(place, hardware.TakeFromPort(request.changer).value_or(Medium()));
}

void ImportCleaningTape(Hardware& hardware, const SlotRequestBlock& request)
{
    hardware.Put(FreeSlotAtPort(hardware, request), Medium{.cleaning = true});
}

void Export(Hardware& hardware, const SlotRequestBlock& request)
{
    Require(ReadyChanger(hardware, request.changer).importExportCount > 0, Status::NoImportExport);
    const Place place = SlotOf(request.changer, request.slot);
    // This copy is taken before anything moves; it goes to the port first, and only then is the
    // slot emptied.
    const Medium medium = MountedMedium(hardware, place);
    if (const std::uint8_t drive = hardware.Slot(place).drive; drive != kNoDevice) {
        ReadyDrive(hardware, drive);
        hardware.MoveBack(place);
    }
    hardware.PutInPort(request.changer, medium);
    hardware.Put(place, std::nullopt);
}

void Load(Hardware& hardware, const SlotRequestBlock& request)
{
    const Place place = SlotOf(request.changer, request.slot);
    const Access access(hardware, place, request.drive);
    // `Access` also accepts a medium that is already in a drive, so that case has to be refused
    // here; its slot then counts as empty.
    Require(hardware.Slot(place).drive == kNoDevice, Status::SlotEmpty);
    hardware.MoveToDrive(place, access.drive.number);
}

void Unload(Hardware& hardware, const SlotRequestBlock& request)
{
    ReadyDriveOf(hardware, ReadyChanger(hardware, request.changer), request.drive);
    // The request names the drive, and the slot to return to is looked up from it.
    const auto source = hardware.SourceOf(request.changer, request.drive);
    Require(source.has_value(), Status::DriveEmpty);
    hardware.MoveBack(*source);
}

void CleanDrive(Hardware& hardware, const SlotRequestBlock& request)
{
    const TapeDeviceRecord changer = ReadyChanger(hardware, request.changer);
    Require(changer.changerFlags & changer_flag::kCanClean, Status::CleaningNotSupported);
    Require(MountedMedium(hardware, SlotOf(request.changer, request.slot)).cleaning, Status::NotCleaningTape);
    // Called only for its refusal: the wanted drive, or with kNoDevice at least one, must be
    // empty. The tape itself stays in its slot.
    EmptyDriveOf(hardware, changer, request.drive);
}

void MountSlots(Hardware& hardware, const SlotRangeRequestBlock& request)
{
    SetDismounted(hardware, request, false);
}

void DismountSlots(Hardware& hardware, const SlotRangeRequestBlock& request)
{
    SetDismounted(hardware, request, true);
}

} // namespace tapeserver
