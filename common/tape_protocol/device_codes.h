#pragma once

// The states and flag bits of changers, drives and media.

#include <cstdint>

namespace tape {

/// The sort of tape that a device takes; it chooses the pictures of the drive and of its media.
enum class Technology : std::uint8_t {
    Unknown = 0,
    QuarterInch = 1,
    FourMillimetre = 2,
    EightMillimetre = 3,
    HalfInchLinear = 4,
    HalfInchCartridge = 5,
    HalfInchReel = 6,
    MiniCartridge = 7,
};

/// A changer's model code chooses its picture; any other code is drawn as an autoloader.
enum class ChangerModel : std::uint32_t { Autoloader = 0, Library = 1, Carousel = 2 };

/// A drive's class. Any other value means that it cannot compress.
enum class Compression : std::uint8_t { None = 0, Off = 1, On = 3 };

enum class ChangerState : std::uint8_t {
    Idle = 0,
    Busy = 64,      ///< it takes no request
    Attention = 96, ///< its door is open
    Initialising = 129,
    TakingInventory = 130,
    Loading = 131,
    Unloading = 132,
    Importing = 133,
    Exporting = 134,
    Mounting = 135,
    Dismounting = 136,
    Cleaning = 137,
    Formatting = 144,
    Erasing = 160,
};

/// What a device is doing. `None`, `Idle` and `Finished` all show as no operation.
enum class Operation : std::uint32_t {
    None = 0,
    Reading = 2,
    Writing = 3,
    Rewinding = 4,
    Idle = 5, ///< the device does not count as in use, whatever its flags say
    Formatting = 6,
    Erasing = 7,
    Retensioning = 8,
    Positioning = 9,
    Finished = 10,
    Loading = 11,
    Ejecting = 12,
    Copying = 13,
    Comparing = 14,
    Cleaning = 15,
    ReadingLabel = 16,
    SettingCompression = 17,
};

/// Whose data a medium holds.
enum class MediaKind : std::uint32_t {
    Product = 0,
    Foreign = 0x1111,
    Image = 0xDDDD,
    Hsm = 0xDEDE,
    Unallocated = 0xFFFF,
};

namespace record_flag {
constexpr std::uint32_t kValid = 0x01;
constexpr std::uint32_t kStacker = 0x08;
constexpr std::uint32_t kChanger = 0x10;
} // namespace record_flag

namespace device_flag {
constexpr std::uint32_t kInUse = 0x01;
constexpr std::uint32_t kNoMedium = 0x04;
constexpr std::uint32_t kWriteProtected = 0x08;
constexpr std::uint32_t kBlank = 0x10;
} // namespace device_flag

namespace changer_flag {
constexpr std::uint32_t kCanClean = 0x01;
constexpr std::uint32_t kBarcode = 0x10;
constexpr std::uint32_t kAutoMount = 0x20;
constexpr std::uint32_t kInitTape = 0x40;
constexpr std::uint32_t kInitDrive = 0x80;
} // namespace changer_flag

namespace busy_flag {
constexpr std::uint32_t kBusy = 0x01; ///< the drive takes no request
constexpr std::uint32_t kOffline = 0x02;
} // namespace busy_flag

namespace slot_flag {
constexpr std::uint32_t kEmpty = 0x00001;
constexpr std::uint32_t kBlank = 0x00010;
constexpr std::uint32_t kWriteProtected = 0x01000;
constexpr std::uint32_t kCleaningTape = 0x10000;
} // namespace slot_flag

namespace medium_flag {
constexpr std::uint32_t kDismounted = 0x100;
} // namespace medium_flag

} // namespace tape
