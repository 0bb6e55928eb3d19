#pragma once

#include "common/tape_protocol/codes.h"
#include "common/tape_protocol/device_codes.h"
#include "platform/base/bytes.h"

#include <array>
#include <optional>

namespace tape {

/// One of a changer's drives.
struct ChangerDrive {
    std::uint8_t scsiId = 0;
    std::uint8_t number = 0;
    std::uint8_t lun = 0;

    bool operator==(const ChangerDrive&) const = default;
};

/// A changer or a drive. Each leaves the other's fields at zero.
struct TapeDeviceRecord {
    static constexpr std::size_t kSize = 448;
    static constexpr std::size_t kMostDrives = 8;
    /// The place in `statistics` of the medium's expiry, in seconds since 1970.
    static constexpr std::size_t kExpiryIndex = 9;

    std::string group; ///< at most 16 characters
    std::uint8_t number = 0;
    std::uint8_t adapter = 0;
    std::uint8_t scsiVersion = 0; ///< "byte A"
    std::uint8_t scsiId = 0;
    std::uint8_t lun = 0;
    Technology technology = Technology::Unknown;
    std::uint32_t serverNumber = 0;
    std::uint32_t recordFlags = 0; ///< `record_flag`
    std::uint32_t model = 0;
    std::uint8_t mediumType = 0;
    std::uint8_t densityCode = 0;
    std::uint32_t deviceFlags = 0; ///< `device_flag`
    Operation operation = Operation::None;
    std::string owner;    ///< at most 64 characters
    std::string vendor;   ///< at most 8
    std::string product;  ///< at most 16
    std::string revision; ///< at most 6
    std::uint8_t byteF = 0;

    // A drive.
    Compression compression = Compression::None;
    std::uint32_t blockSize = 0;
    std::uint32_t bufferSize = 0;
    std::uint8_t changerMember = 0; ///< not 0 when the drive belongs to a changer
    std::uint32_t busyFlags = 0;    ///< `busy_flag`
    std::uint8_t byteB = 0;
    std::uint8_t byteE = 0;
    std::uint32_t number28 = 0;
    std::uint32_t number250 = 0;

    // The medium in a drive.
    std::uint8_t mediumSource = kNoDevice; ///< anything else says that it came from a changer's slot
    std::uint32_t mediumSequence = 0;
    std::uint32_t mediumId = 0;
    std::array<std::uint32_t, 14> statistics{};
    std::string mediumName;   ///< at most 24 characters
    std::string mediumSerial; ///< at most 31
    MediaKind mediumKind = MediaKind::Product;

    // A changer.
    std::uint32_t slotCount = 0;
    std::uint8_t driveCount = 0;
    std::array<ChangerDrive, kMostDrives> drives{};
    std::uint8_t importExportCount = 0;
    std::uint8_t magazineCount = 0;
    ChangerState changerState = ChangerState::Idle;
    std::uint32_t changerFlags = 0; ///< `changer_flag`
    std::uint16_t slotsInUse = 0;
    std::uint16_t cleanTapeFirst = 0; ///< 65535 for none
    std::uint16_t cleanTapeSecond = 0;
    std::uint32_t cleaningTimeout = 0;
    std::uint32_t cleaningRetryInterval = 0;
    std::uint32_t autoInitThreshold = 0;

    bool IsValid() const { return recordFlags & record_flag::kValid; }
    bool IsChanger() const { return recordFlags & record_flag::kChanger; }
    /// Such a medium is described by its slot's entry, not by this record.
    bool MediumCameFromSlot() const { return changerMember != 0 && mediumSource != kNoDevice; }
    /// The entries of `drives` that count.
    std::span<const ChangerDrive> Drives() const;

    static std::optional<TapeDeviceRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const TapeDeviceRecord&) const = default;
};

/// A count, and room for one device.
struct DeviceReply {
    static constexpr std::size_t kSize = 12 + TapeDeviceRecord::kSize;

    std::optional<TapeDeviceRecord> device; ///< empty when the count is 0

    static std::optional<DeviceReply> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
};

} // namespace tape
