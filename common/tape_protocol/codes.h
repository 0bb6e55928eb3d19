#pragma once

// The numbers by which the device manager and a tape server name requests, replies, events and failures.

#include <cstdint>

namespace tape {

/// In place of a changer's or drive's number: none, or any. Zero is a real device.
constexpr std::uint8_t kNoDevice = 0xFF;
/// Slots count from 0.
constexpr std::uint32_t kNoSlot = 0xFFFFFFFF;
/// No changer has more slots. A larger count is damaged: both sides work with this many, which bounds what it costs.
constexpr std::uint32_t kMostSlotsOfAChanger = 0xFFFF;

enum class TapeRequestCode : std::uint16_t {
    ListAdapters = 0,
    ListDevices = 1,
    ListSlots = 3,
    Format = 4,
    Erase = 5,
    Retension = 6,
    SetCompression = 7,
    Eject = 8,
    Copy = 9,
    Compare = 10,
    ReadConfiguration = 11,
    FormatSlots = 12,
    EraseSlots = 13,
    Import = 14,
    Export = 15,
    Load = 16,
    Unload = 17,
    MountSlots = 18,
    DismountSlots = 19,
    CleanDrive = 20,
    OpenEvents = 21,
    CloseEvents = 22,
    ImportCleaningTape = 23,
};

/// What a reply answers.
enum class ReplyKind : std::uint16_t {
    None = 0,
    Acknowledged = 1,
    Format = 27,
    Erase = 29,
    Retension = 30,
    Copy = 37,
    Adapter = 38,
    Device = 42,
    Group = 47,
    SetCompression = 73,
    Compare = 74,
    ReadConfiguration = 77,
    FormatSlots = 79,
    EraseSlots = 81,
    Import = 82,
    Export = 83,
    Load = 84,
    Unload = 85,
    EventsOpened = 92,
    Event = 94,
    Eject = 95,
    MountSlots = 98,
    CleanDrive = 99,
    DismountSlots = 100,
    Slots = 101,
    OperationFinished = 102,
};

enum class TapeServerEvent : std::uint32_t {
    AdapterChanged = 38,     ///< carries a `TapeAdapterRecord`
    DeviceChanged = 42,      ///< a `DeviceReply`
    SlotsChanged = 101,      ///< a `SlotInventory`
    OperationFinished = 102, ///< an `OperationFinished`
};

/// How a request ended. A server may send any other number too.
enum class Status : std::uint32_t {
    Success = 0,

    NoSuchDevice = 2,
    BadParameter = 3,
    OutOfMemory = 4,
    OutOfBuffers = 6,
    NotSupported = 8,
    AccessDenied = 13,
    TimedOut = 27,

    DeviceBusy = 73,
    NotReady = 74,
    NoMedium = 78,
    WriteProtected = 79,
    BlankMedium = 80,
    EndOfMedium = 81,
    MediumError = 82,
    HardwareError = 84,
    UnknownFormat = 86,
    CleaningTape = 87,
    MediaDiffer = 89,
    Aborted = 91,

    DatabaseError = 100,
    ConfigurationError = 101,

    NoSuchSlot = 150,
    SlotEmpty = 151,
    SlotOccupied = 152,
    DriveFull = 153,
    DriveEmpty = 154,
    NoFreeDrive = 155,
    Dismounted = 156,
    NoImportExport = 157,
    ImportExportEmpty = 158,
    ImportExportFull = 159,
    NotCleaningTape = 166,
    DoorOpen = 168,

    MagazineMissing = 177,
    TransportJammed = 178,
    TransportFull = 179,
    InventoryFailed = 180,
    BarcodeUnreadable = 181,
    DriveNotInChanger = 182,
    CleaningNotSupported = 183,
    CleaningTapeUsedUp = 184,
    CleaningTimedOut = 185,
    SameMedium = 186,
    IncompatibleMedium = 187,
    NotExpired = 188,

    SerialInUse = 198,
    NoSuchPool = 200,
    PoolExhausted = 201,
    ShuttingDown = 203,
};

} // namespace tape
