#pragma once

// The parameters of each request, as they travel. `Decode` gives nothing for a block that is too short.

#include "common/tape_protocol/codes.h"
#include "platform/base/bytes.h"

#include <optional>

namespace tape {

/// How much of a medium an erase destroys.
enum class MediumMode : std::uint32_t { Header = 0, WholeTape = 1, HeaderAndSerial = 2 };

enum NewMediumFlags : std::uint32_t {
    kNewSerial = 0x01,
    kFormatMedium = 0x02,
    kAssignMedium = 0x08,
    kProposedSerial = 0x10, ///< the serial is the pool's unchanged proposal; only with `kNewSerial`
};

/// Values of request 7.
constexpr std::uint32_t kCompressionOff = 0;
constexpr std::uint32_t kCompressionOn = 0xFFFFFFFF;

/// Request 3.
struct SlotBatchRequestBlock {
    static constexpr std::size_t kSize = 13;

    std::uint8_t changer = 0;
    std::uint32_t firstSlot = 0;
    std::uint32_t lastSlot = 0;
    std::uint32_t slotCount = 0;

    static std::optional<SlotBatchRequestBlock> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
};

/// Requests 6 and 8.
struct DriveRequestBlock {
    static constexpr std::size_t kSize = 1;

    std::uint8_t drive = 0;

    static std::optional<DriveRequestBlock> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
};

/// Requests 5, whose value is a `MediumMode`, and 7.
struct DriveValueRequestBlock {
    static constexpr std::size_t kSize = 5;

    std::uint8_t drive = 0;
    std::uint32_t value = 0;

    static std::optional<DriveValueRequestBlock> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
};

/// Requests 14 to 17, 20 and 23.
struct SlotRequestBlock {
    static constexpr std::size_t kSize = 6;

    std::uint8_t changer = 0;
    std::uint8_t drive = kNoDevice;
    std::uint32_t slot = kNoSlot;

    static std::optional<SlotRequestBlock> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
};

/// Requests 18 and 19.
struct SlotRangeRequestBlock {
    static constexpr std::size_t kSize = 10;

    std::uint8_t changer = 0;
    std::uint8_t drive = kNoDevice;
    std::uint32_t firstSlot = 0;
    std::uint32_t lastSlot = 0;

    static std::optional<SlotRangeRequestBlock> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
};

/// What a format or an assignment gives a medium. Longer texts are cut on the way.
struct NewMedium {
    std::string name;         ///< at most 23 characters
    std::string serial;       ///< at most 31
    std::string pool;         ///< at most 12
    std::uint32_t expiry = 0; ///< seconds since 1970
    std::uint32_t flags = 0;  ///< `NewMediumFlags`
};

/// Request 4.
struct NewMediumRequestBlock {
    static constexpr std::size_t kSize = 79;

    std::uint8_t drive = 0;
    NewMedium medium;

    static std::optional<NewMediumRequestBlock> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
};

struct TapeMediaEntry {
    static constexpr std::size_t kSize = 84;

    std::uint32_t slot = 0;
    NewMedium medium;

    static std::optional<TapeMediaEntry> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
};

struct SlotModeEntry {
    static constexpr std::size_t kSize = 8;

    std::uint32_t slot = 0;
    MediumMode mode = MediumMode::Header;

    static std::optional<SlotModeEntry> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
};

/// Requests 12, of `TapeMediaEntry`, and 13, of `SlotModeEntry`.
/// The entries lie behind the 8-byte header, whose pointer field holds their offset.
template <class Entry>
struct SlotListRequestBlock {
    std::uint8_t changer = 0;
    std::uint8_t drive = kNoDevice;
    std::vector<Entry> entries; ///< at most 65,535

    static std::optional<SlotListRequestBlock> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
};

struct MediaLocation {
    std::uint8_t adapter = 0;
    std::uint8_t device = 0; ///< the medium's changer, or else its drive
    std::uint32_t slot = kNoSlot;

    bool operator==(const MediaLocation&) const = default;
};

/// Requests 9 and 10.
struct MediaPairRequestBlock {
    static constexpr std::size_t kSize = 14;
    static constexpr std::uint16_t kCompare = 0x02;
    static constexpr std::uint16_t kVerify = 0x04;

    MediaLocation source;
    MediaLocation target;
    std::uint16_t flags = 0;

    static std::optional<MediaPairRequestBlock> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
};

} // namespace tape
