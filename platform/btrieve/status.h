#pragma once

namespace btrieve {

/// The result of every operation, under the numbers that Btrieve's callers know.
enum class Status {
    Ok = 0,
    InvalidOperation = 1,
    IoError = 2,
    FileNotOpen = 3,
    KeyNotFound = 4,
    DuplicateKey = 5,
    InvalidKeyNumber = 6,
    NoCurrentRecord = 8,
    EndOfFile = 9,
    FileNotFound = 12,
    DiskFull = 18,
    ClientInactive = 20,
    KeyTooShort = 21,
    WrongDataLength = 22,
    CannotCreate = 25,
    InvalidLayout = 27,
    NotARecordFile = 30,
    AccessDenied = 46,
    FileExists = 59,
    RejectCountReached = 60,
    InvalidDescriptor = 62,
    Conflict = 80, ///< someone else changed or deleted the record after it was read
    FileLocked = 85,
};

} // namespace btrieve
