#pragma once

#include "common/tape_protocol/codes.h"
#include "common/tape_protocol/device_codes.h"
#include "platform/base/bytes.h"

#include <array>
#include <optional>

namespace tape {

/// One slot of a changer. It stays occupied while its medium is in a drive.
struct TapeSlotEntry {
    static constexpr std::size_t kSize = 120;

    std::uint32_t slot = 0;
    std::string name; ///< at most 24 characters
    std::uint32_t id = 0;
    std::uint32_t sequence = 0;
    std::uint32_t slotFlags = 0;    ///< `slot_flag`
    std::uint8_t drive = kNoDevice; ///< the drive that holds the medium now
    std::uint32_t mediumFlags = 0;  ///< `medium_flag`
    std::string barcode;            ///< at most 31 characters
    std::string serial;             ///< at most 31
    MediaKind kind = MediaKind::Product;
    std::uint32_t expiry = 0; ///< seconds since 1970; 0 for none

    bool IsEmpty() const { return slotFlags & slot_flag::kEmpty; }
    bool operator==(const TapeSlotEntry&) const = default;
};

/// Up to eight consecutive slots of a changer.
struct SlotInventory {
    static constexpr std::size_t kSize = 1001;
    static constexpr std::size_t kMostSlots = 8;

    std::uint8_t changer = 0;
    std::uint32_t firstSlot = 0;
    std::uint32_t lastSlot = 0;
    std::array<TapeSlotEntry, kMostSlots> entries{};

    /// The entries that count: one for each slot from the first to the last.
    std::span<const TapeSlotEntry> Entries() const;

    static std::optional<SlotInventory> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const SlotInventory&) const = default;
};

} // namespace tape
