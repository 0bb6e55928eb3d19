/*
 * Keeps a server's adapters, devices and changer slots as encoded records in three tables of the
 * network database, and turns them into `Medium` values and back. Changes to adapters, devices and
 * ordinary slots also append an event to `events_`, in the order in which they are written. A
 * medium taken from a slot into a drive is held twice, in the slot's entry, which names the drive,
 * and in the drive's own record. `Put`, `MoveToDrive` and `MoveBack` therefore write the slot
 * first and then bring the drive in line through `FillDrive`. Reads go to the tables each time, so
 * a method sees what an earlier step of the same call stored.
 */
#include "standins/tapeserver/hardware.h"

#include "platform/base/text.h"
#include "platform/netware/network_database.h"

namespace tapeserver {
namespace {

using namespace tape;

/// The port is kept as one more slot, with a number that no changer has.
constexpr std::uint32_t kPortSlot = kNoSlot - 1;

// Each row holds its record as it goes over the wire.
constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS tape_adapters(server TEXT, number INTEGER, record BLOB, PRIMARY KEY(server, number));
    CREATE TABLE IF NOT EXISTS tape_devices(server TEXT, number INTEGER, record BLOB, PRIMARY KEY(server, number));
    CREATE TABLE IF NOT EXISTS tape_slots(server TEXT, changer INTEGER, slot INTEGER, drive INTEGER, record BLOB,
                                          PRIMARY KEY(server, changer, slot));
)";

sql::Database& Site()
{
    return nw::NetworkDatabase();
}

// A row that does not decode is refused as a hardware error, so callers never see a half-read
// record. In a list, one such row refuses the whole list.
template <class Record>
Record Decoded(base::ByteView bytes)
{
    const auto record = Record::Decode(bytes);
    Require(record.has_value(), Status::HardwareError);
    return *record;
}

template <class Record>
std::vector<Record> DecodedAll(const std::vector<base::Bytes>& rows)
{
    std::vector<Record> records;
    for (const base::Bytes& row : rows)
        records.push_back(Decoded<Record>(row));
    return records;
}

std::uint32_t FlagIf(bool condition, std::uint32_t flag)
{
    return condition ? flag : 0;
}

// No medium gives an empty entry, not a blank one: blank means that a medium is there without a
// label. A medium without a name gets the kind `Unallocated` whatever its own kind is, so that
// kind does not survive a round trip through a slot.
TapeSlotEntry EntryFor(std::uint32_t slot, const std::optional<Medium>& medium)
{
    if (!medium)
        return {.slot = slot, .slotFlags = slot_flag::kEmpty, .kind = MediaKind::Unallocated};
    return {.slot = slot,
            .name = medium->name,
            .id = medium->id,
            .sequence = medium->sequence,
            .slotFlags = FlagIf(medium->IsBlank(), slot_flag::kBlank) |
                         FlagIf(medium->writeProtected, slot_flag::kWriteProtected) |
                         FlagIf(medium->cleaning, slot_flag::kCleaningTape),
            .mediumFlags = FlagIf(medium->dismounted, medium_flag::kDismounted),
            .barcode = medium->barcode,
            .serial = medium->serial,
            .kind = medium->name.empty() ? MediaKind::Unallocated : medium->kind,
            .expiry = medium->expiry};
}

// The blank flag is not read back, since `IsBlank` works it out from the medium itself.
std::optional<Medium> MediumOf(const TapeSlotEntry& entry)
{
    if (entry.IsEmpty())
        return std::nullopt;
    return Medium{.name = entry.name,
                  .serial = entry.serial,
                  .id = entry.id,
                  .sequence = entry.sequence,
                  .expiry = entry.expiry,
                  .kind = entry.kind,
                  .barcode = entry.barcode,
                  .writeProtected = (entry.slotFlags & slot_flag::kWriteProtected) != 0,
                  .cleaning = (entry.slotFlags & slot_flag::kCleaningTape) != 0,
                  .dismounted = (entry.mediumFlags & medium_flag::kDismounted) != 0};
}

// A drive's record has no place for the barcode or the cleaning and dismounted marks, so these
// keep their defaults here even when the slot that the medium came from has them.
std::optional<Medium> MediumOf(const TapeDeviceRecord& drive)
{
    if (drive.deviceFlags & device_flag::kNoMedium)
        return std::nullopt;
    return Medium{.name = drive.mediumName,
                  .serial = drive.mediumSerial,
                  .id = drive.mediumId,
                  .sequence = drive.mediumSequence,
                  .expiry = drive.statistics[TapeDeviceRecord::kExpiryIndex],
                  .kind = drive.mediumKind,
                  .writeProtected = (drive.deviceFlags & device_flag::kWriteProtected) != 0};
}

// One slot as a batch of its own, the form in which slots are stored and single changes are
// announced. The entry is at index 0 whatever its slot: slot 37 gives first and last slot 37 and
// `entries[0]`. Code that reads a row relies on that index.
SlotInventory InventoryOf(std::uint8_t changer, const TapeSlotEntry& entry)
{
    return {.changer = changer, .firstSlot = entry.slot, .lastSlot = entry.slot, .entries = {entry}};
}

} // namespace

// Caps the count that the changer's record gives. Valid slots run from 0 to one less than this,
// which also keeps the port's number out wherever a slot is checked against it.
std::uint32_t SlotCount(const TapeDeviceRecord& changer)
{
    return std::min(changer.slotCount, kMostSlotsOfAChanger);
}

Hardware::Hardware(std::string_view server) : server_(base::ToUpper(server))
{
    // `tape_slots` is the last table that the script creates, so finding it stands for all three
    // and spares running the script for each object.
    if (!Site().Exists("SELECT 1 FROM sqlite_master WHERE name = 'tape_slots'"))
        Site().ExecuteScript(kSchema);
}

std::vector<TapeAdapterRecord> Hardware::Adapters() const
{
    return DecodedAll<TapeAdapterRecord>(
        Site().Column<base::Bytes>("SELECT record FROM tape_adapters WHERE server = ? ORDER BY number", server_));
}

std::vector<TapeDeviceRecord> Hardware::Devices() const
{
    return DecodedAll<TapeDeviceRecord>(
        Site().Column<base::Bytes>("SELECT record FROM tape_devices WHERE server = ? ORDER BY number", server_));
}

TapeDeviceRecord Hardware::Device(std::uint8_t number) const
{
    const auto row =
        Site().Value<base::Bytes>("SELECT record FROM tape_devices WHERE server = ? AND number = ?", server_, number);
    Require(row.has_value(), Status::NoSuchDevice);
    return Decoded<TapeDeviceRecord>(*row);
}

TapeDeviceRecord Hardware::Changer(std::uint8_t number) const
{
    TapeDeviceRecord changer = Device(number);
    Require(changer.IsChanger(), Status::NoSuchDevice);
    return changer;
}

TapeDeviceRecord Hardware::Drive(std::uint8_t number) const
{
    TapeDeviceRecord drive = Device(number);
    Require(!drive.IsChanger(), Status::NoSuchDevice);
    return drive;
}

// Does not check the slot against the changer's count, which is what lets `TakeFromPort` read the
// port through it. Gives nothing when the slot has never been written.
std::optional<TapeSlotEntry> Hardware::ReadSlot(Place place) const
{
    const auto row =
        Site().Value<base::Bytes>("SELECT record FROM tape_slots WHERE server = ? AND changer = ? AND slot = ?",
                                  server_, place.device, place.slot);
    return row ? std::optional(Decoded<SlotInventory>(*row).entries[0]) : std::nullopt;
}

// Refuses a device that is no changer and a slot beyond its count. A slot gets a row when it is
// first written, so one without a row is reported as empty.
TapeSlotEntry Hardware::Slot(Place place) const
{
    Require(place.slot < SlotCount(Changer(place.device)), Status::NoSuchSlot);
    return ReadSlot(place).value_or(EntryFor(place.slot, std::nullopt));
}

// Lays out all slots as empty first and then puts the stored ones over them, so slots without a
// row are still listed. A changer with no slots gives no batches.
std::vector<SlotInventory> Hardware::Inventory(std::uint8_t changer) const
{
    constexpr std::uint32_t kBatch = SlotInventory::kMostSlots;
    const std::uint32_t count = SlotCount(Changer(changer));
    std::vector<SlotInventory> batches;
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        // With 10 slots to a batch and 23 in all, batches start at slots 0, 10 and 20, and the
        // last one ends at min(30, 23) - 1 = 22. Slot 21 is then entry 1 of batch 2.
        if (slot % kBatch == 0)
            batches.push_back({.changer = changer, .firstSlot = slot, .lastSlot = std::min(slot + kBatch, count) - 1});
        batches.back().entries[slot % kBatch] = EntryFor(slot, std::nullopt);
    }
    for (const sql::Row& row :
         Site().Query("SELECT record FROM tape_slots WHERE server = ? AND changer = ?", server_, changer)) {
        // The port's row is in the same table, and its number would index far past the batches
        // without this check.
        if (const TapeSlotEntry entry = Decoded<SlotInventory>(row.Blob(0)).entries[0]; entry.slot < count)
            batches[entry.slot / kBatch].entries[entry.slot % kBatch] = entry;
    }
    return batches;
}

std::optional<Medium> Hardware::MediumAt(Place place) const
{
    return place.slot == kNoSlot ? MediumOf(Drive(place.device)) : MediumOf(Slot(place));
}

std::optional<Place> Hardware::SourceOf(std::uint8_t changer, std::uint8_t drive) const
{
    const auto slot = Site().Value<std::uint32_t>(
        "SELECT slot FROM tape_slots WHERE server = ? AND changer = ? AND drive = ?", server_, changer, drive);
    return slot ? std::optional(Place{changer, *slot}) : std::nullopt;
}

// Rows of the port are read too, so a medium waiting there counts as one of the server's.
std::vector<Medium> Hardware::Media() const
{
    std::vector<Medium> media;
    for (const sql::Row& row : Site().Query("SELECT record FROM tape_slots WHERE server = ?", server_)) {
        if (auto medium = MediumOf(Decoded<SlotInventory>(row.Blob(0)).entries[0]))
            media.push_back(std::move(*medium));
    }
    // A drive of a changer holds a medium of one of its slots.
    for (const TapeDeviceRecord& device : Devices()) {
        // Taking a changer's drives as well would list a mounted medium twice.
        // `Catalog::IsKeptByAnother` removes one match for the medium it is asked about, and would
        // take the second for another medium with the same serial.
        if (auto medium = device.IsChanger() || device.changerMember != 0 ? std::nullopt : MediumOf(device))
            media.push_back(std::move(*medium));
    }
    return media;
}

void Hardware::Store(const TapeAdapterRecord& adapter)
{
    Site().Execute("INSERT OR REPLACE INTO tape_adapters VALUES(?, ?, ?)", server_, adapter.number, adapter.Encode());
    events_.push_back({TapeServerEvent::AdapterChanged, adapter.Encode()});
}

void Hardware::Store(const TapeDeviceRecord& device)
{
    // Must be asked before the row is written, after which every device would look known.
    const bool isNew =
        !Site().Exists("SELECT 1 FROM tape_devices WHERE server = ? AND number = ?", server_, device.number);
    Site().Execute("INSERT OR REPLACE INTO tape_devices VALUES(?, ?, ?)", server_, device.number, device.Encode());
    events_.push_back({TapeServerEvent::DeviceChanged, DeviceReply{device}.Encode()});
    // A new changer also announces its slots, in batches. `Inventory` looks the changer up in the
    // table, so this has to follow the insert.
    if (isNew && device.IsChanger()) {
        for (const SlotInventory& batch : Inventory(device.number))
            events_.push_back({TapeServerEvent::SlotsChanged, batch.Encode()});
    }
}

// Writes without an event, which the port needs because its number is no real slot of the changer.
// The drive is also kept in a column of its own, from the same entry as the record, so that
// `SourceOf` can search for it without decoding rows.
void Hardware::WriteSlot(std::uint8_t changer, const TapeSlotEntry& entry)
{
    Site().Execute("INSERT OR REPLACE INTO tape_slots VALUES(?, ?, ?, ?, ?)", server_, changer, entry.slot, entry.drive,
                   InventoryOf(changer, entry).Encode());
}

void Hardware::StoreSlot(std::uint8_t changer, const TapeSlotEntry& entry)
{
    WriteSlot(changer, entry);
    events_.push_back({TapeServerEvent::SlotsChanged, InventoryOf(changer, entry).Encode()});
}

// Replaces what the drive's record says of its medium and leaves the rest, other flags included.
// `source` is the changer that the medium came from, or `kNoDevice`.
void Hardware::FillDrive(std::uint8_t number, const std::optional<Medium>& medium, std::uint8_t source)
{
    TapeDeviceRecord drive = Drive(number);
    // Used for its label fields alone, so slot 0 means nothing here. With no medium they are an
    // empty entry's, which wipes the old label from the drive.
    const TapeSlotEntry label = EntryFor(0, medium);
    drive.deviceFlags &= ~(device_flag::kNoMedium | device_flag::kBlank | device_flag::kWriteProtected);
    drive.deviceFlags |= FlagIf(!medium, device_flag::kNoMedium) |
                         FlagIf(medium && medium->IsBlank(), device_flag::kBlank) |
                         FlagIf(medium && medium->writeProtected, device_flag::kWriteProtected);
    drive.mediumSource = source;
    drive.mediumName = label.name;
    drive.mediumSerial = label.serial;
    drive.mediumId = label.id;
    drive.mediumSequence = label.sequence;
    drive.mediumKind = label.kind;
    drive.statistics[TapeDeviceRecord::kExpiryIndex] = label.expiry;
    Store(drive);
}

void Hardware::Put(Place place, const std::optional<Medium>& medium)
{
    if (place.slot == kNoSlot)
        return FillDrive(place.device, medium, kNoDevice);
    // Read before the slot is overwritten, since both the drive that has the medium and whether
    // the slot was empty are needed below.
    const TapeSlotEntry before = Slot(place);
    TapeSlotEntry entry = EntryFor(place.slot, medium);
    entry.drive = medium ? before.drive : kNoDevice;
    StoreSlot(place.device, entry);
    // The medium is out in a drive, so the drive has to show the same change, or its label would
    // differ from the slot's.
    if (before.drive != kNoDevice)
        FillDrive(before.drive, medium, medium ? place.device : kNoDevice);
    // The count moves when a slot goes from empty to filled or back. Relabelling a medium leaves
    // it alone, and so does mounting one, because the slot's entry keeps the medium.
    if (before.IsEmpty() != entry.IsEmpty()) {
        TapeDeviceRecord changer = Changer(place.device);
        changer.slotsInUse += medium ? 1 : -1;
        Store(changer);
    }
}

void Hardware::MoveToDrive(Place slot, std::uint8_t drive)
{
    TapeSlotEntry entry = Slot(slot);
    entry.drive = drive;
    StoreSlot(slot.device, entry);
    FillDrive(drive, MediumOf(entry), slot.device);
}

// The slot's event goes first: that of an empty drive would remove a medium that still has the drive's name.
void Hardware::MoveBack(Place slot)
{
    // Expects a slot whose medium is in a drive, as the entry's drive is the one that gets
    // emptied. Nothing is copied back from the drive, because `Put` on the slot already kept both
    // alike.
    TapeSlotEntry entry = Slot(slot);
    const std::uint8_t drive = std::exchange(entry.drive, kNoDevice);
    StoreSlot(slot.device, entry);
    FillDrive(drive, std::nullopt, kNoDevice);
}

// Leaves the port empty, and gives nothing when it was empty or never used. It goes through
// `ReadSlot` because `Slot` would refuse the port's number.
std::optional<Medium> Hardware::TakeFromPort(std::uint8_t changer)
{
    const auto entry = ReadSlot({changer, kPortSlot});
    WriteSlot(changer, EntryFor(kPortSlot, std::nullopt));
    return entry ? MediumOf(*entry) : std::nullopt;
}

void Hardware::PutInPort(std::uint8_t changer, const Medium& medium)
{
    WriteSlot(changer, EntryFor(kPortSlot, medium));
}

} // namespace tapeserver
