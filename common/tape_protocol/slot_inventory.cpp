/*
 * Converts a range of changer slots and their entries to and from one record of fixed size, in
 * which places beyond the range are skipped when decoding and left zero when encoding.
 */
#include "common/tape_protocol/slot_inventory.h"

#include "common/tape_protocol/layout.h"

namespace tape {
namespace {

constexpr auto kLayout = [](auto& field, auto& inventory) {
    field.Number(0, inventory.changer);
    field.Number(8, inventory.firstSlot);
    field.Number(12, inventory.lastSlot);
    // The range has to be handled before this loop: when decoding, `Entries()` counts from the two
    // numbers just read. The last of eight entries ends at 41 + 8 * 120 = 1001, the record's size.
    for (std::size_t i = 0; i < inventory.Entries().size(); ++i) {
        const std::size_t at = 41 + TapeSlotEntry::kSize * i;
        auto& entry = inventory.entries[i];
        field.Number(at, entry.slot);
        field.UnterminatedText(at + 4, 24, entry.name);
        field.Number(at + 28, entry.id);
        field.Number(at + 32, entry.sequence);
        field.Number(at + 36, entry.slotFlags);
        field.Number(at + 40, entry.drive);
        field.Number(at + 44, entry.mediumFlags);
        field.UnterminatedText(at + 48, 31, entry.barcode);
        field.UnterminatedText(at + 80, 31, entry.serial);
        field.Number(at + 112, entry.kind);
        field.Number(at + 116, entry.expiry);
    }
};

} // namespace

std::span<const TapeSlotEntry> SlotInventory::Entries() const
{
    // Without this test the unsigned difference would wrap to a huge number and count as eight
    // slots.
    if (lastSlot < firstSlot)
        return {};
    // Slots 8 to 9 give 1 + 1 = 2 entries, slots 0 to 99 give 8. Capping before the + 1 keeps the
    // sum from overflowing and the span inside the array.
    return {entries.data(), std::min<std::size_t>(lastSlot - firstSlot, kMostSlots - 1) + 1};
}

std::optional<SlotInventory> SlotInventory::Decode(base::ByteView bytes)
{
    return DecodeWith<SlotInventory>(kLayout, bytes);
}

base::Bytes SlotInventory::Encode() const
{
    return EncodeWith(kLayout, *this);
}

} // namespace tape
