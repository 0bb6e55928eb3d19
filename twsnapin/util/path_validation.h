#pragma once

// Checks of the drives, directories and file names that an operator types.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace twnet {

enum class Validity {
    Valid = 0,
    IsFile = 1,
    NotFoundOnVolume = 2, ///< not found, and the path has a drive, NetWare or UNC form
    NotFound = 3,
    Empty = 4,
    OutOfBounds = 5, ///< outside the required prefix, or not on a drive
    IsDirectory = 6,
    InvalidDrive = 7,
    NotDriveForm = 8,
    NameTooLong = 9,
    SeparatorInName = 10,
    WantedNameTooLong = 11, ///< NameTooLong, with kNamesFile
};

using ValidationFlags = std::uint16_t;
inline constexpr ValidationFlags kMayBeEmpty = 0x01;
inline constexpr ValidationFlags kNamesFile = 0x02;
inline constexpr ValidationFlags kAnyEntryIsDirectory = 0x04;
inline constexpr ValidationFlags kNeedsPrefix = 0x08;
inline constexpr ValidationFlags kNeedsDrive = 0x10;
inline constexpr ValidationFlags kNoDirectory = 0x20;
inline constexpr ValidationFlags kNoDriveNeeded = 0x40;
inline constexpr ValidationFlags kAcceptUnc = 0x80;

/// Whether the text, which loses its trailing blanks, ends in ":", ":\" or ":/".
bool ISDRIVEFORMAT(std::string& text);
/// A name of the 8.3 kind, judged by its length alone.
Validity VALIDFILEFORMAT(std::string_view name);

/// The letter must be in upper case.
Validity VALIDLOCALDRIVE(std::string_view text);
/// A volume ("FS1/SYS:"), tried by mapping a drive to it, or a UNC directory.
Validity VALIDREMOTEDRIVE(std::string_view text, ValidationFlags flags);
Validity VALIDDRIVE(std::string_view text, ValidationFlags flags);
Validity VALIDDIRECTORY(std::string_view path, ValidationFlags flags);
/// A drive or a directory.
Validity VALIDPATH(std::string_view path, ValidationFlags flags);
/// The whole check by the flags. With a base directory, a plain file name becomes a path in it.
Validity VALIDPATHCHECK(std::string& path, ValidationFlags flags, std::optional<std::string_view> prefix = {},
                        std::optional<std::string_view> baseDirectory = {});

} // namespace twnet
