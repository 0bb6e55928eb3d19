#pragma once

// The adapters, changers, drives and media of one tape server, as the site keeps them.

#include "common/tape_protocol/adapter_record.h"
#include "common/tape_protocol/device_record.h"
#include "common/tape_protocol/reply.h"
#include "common/tape_protocol/slot_inventory.h"

#include <stdexcept>

namespace tapeserver {

/// Thrown when the hardware cannot do what is asked.
struct Refusal : std::runtime_error {
    explicit Refusal(tape::Status status) : std::runtime_error("the tape server refuses"), status(status) {}

    tape::Status status;
};

inline void Require(bool condition, tape::Status otherwise)
{
    if (!condition)
        throw Refusal(otherwise);
}

/// A cartridge. Without a name it is blank, unless it is a cleaning tape.
struct Medium {
    std::string name;
    std::string serial;
    std::uint32_t id = 0;
    std::uint32_t sequence = 0;
    std::uint32_t expiry = 0; ///< seconds since 1970; 0 for none
    tape::MediaKind kind = tape::MediaKind::Product;
    std::string barcode; ///< only a changer reads it
    bool writeProtected = false;
    bool cleaning = false;
    bool dismounted = false;

    bool IsBlank() const { return name.empty() && !cleaning; }
    bool operator==(const Medium&) const = default;
};

/// Where a medium belongs: a changer's slot, also while one of its drives has it, or a drive in no changer.
struct Place {
    std::uint8_t device = 0;
    std::uint32_t slot = tape::kNoSlot;

    bool operator==(const Place&) const = default;
};

/// How many slots the changer has: never more than any changer has, whatever a damaged record says.
std::uint32_t SlotCount(const tape::TapeDeviceRecord& changer);

/// Reads and changes the hardware in the site's network.db, and notes an event for every change.
/// Calls throw `Refusal` for what does not exist, and sql::Error.
class Hardware {
public:
    explicit Hardware(std::string_view server);

    const std::string& Server() const { return server_; }

    std::vector<tape::TapeAdapterRecord> Adapters() const;
    std::vector<tape::TapeDeviceRecord> Devices() const;
    tape::TapeDeviceRecord Device(std::uint8_t number) const;
    tape::TapeDeviceRecord Changer(std::uint8_t number) const;
    tape::TapeDeviceRecord Drive(std::uint8_t number) const;
    tape::TapeSlotEntry Slot(Place place) const;
    /// All slots of the changer, eight at a time.
    std::vector<tape::SlotInventory> Inventory(std::uint8_t changer) const;
    std::optional<Medium> MediumAt(Place place) const;
    /// The slot whose medium is in this drive of the changer.
    std::optional<Place> SourceOf(std::uint8_t changer, std::uint8_t drive) const;
    /// Every medium that the server holds, each once: in the changers' slots and ports, and in the drives of no
    /// changer.
    std::vector<Medium> Media() const;

    void Store(const tape::TapeAdapterRecord& adapter);
    /// A new changer is followed by events for its slots, since its own event fetches none.
    void Store(const tape::TapeDeviceRecord& device);
    /// Puts a medium at the place, rewrites the one that is there, or with none empties it.
    void Put(Place place, const std::optional<Medium>& medium);
    void MoveToDrive(Place slot, std::uint8_t drive);
    void MoveBack(Place slot);

    /// The changer's import/export port holds the medium last exported.
    std::optional<Medium> TakeFromPort(std::uint8_t changer);
    void PutInPort(std::uint8_t changer, const Medium& medium);

    std::vector<tape::Event> TakeEvents() { return std::exchange(events_, {}); }

private:
    std::optional<tape::TapeSlotEntry> ReadSlot(Place place) const;
    void WriteSlot(std::uint8_t changer, const tape::TapeSlotEntry& entry);
    void StoreSlot(std::uint8_t changer, const tape::TapeSlotEntry& entry);
    void FillDrive(std::uint8_t drive, const std::optional<Medium>& medium, std::uint8_t source);

    std::string server_;
    std::vector<tape::Event> events_;
};

} // namespace tapeserver
