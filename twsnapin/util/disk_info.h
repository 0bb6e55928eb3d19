#pragma once

// The sizes of volumes, disks and directories. A figure too large for its field is the largest that fits.

#include <cstdint>
#include <optional>
#include <string_view>

namespace twnet {

struct VolumeInfo {
    std::uint32_t totalBytes = 0;
    std::uint32_t freeBytes = 0;
    std::uint16_t totalDirectoryEntries = 0;
    std::uint16_t availableDirectoryEntries = 0;
    bool removable = false;
};

struct DirectoryInfo {
    std::uint16_t entries = 0;
    std::uint16_t files = 0;
    std::uint16_t subdirectories = 0;
    std::uint32_t totalBytes = 0;
};

std::optional<VolumeInfo> NWVOLUMEINFO(std::string_view server, std::string_view volume);
/// The byte counts of the drive whose upper-case letter begins the path.
std::optional<VolumeInfo> LOCALDISKINFO(std::string_view path);
/// Counts what fits a pattern such as "C:\DATA\*.*".
DirectoryInfo LOCALDIRECTORYINFO(std::string_view pattern);
/// The size of the first normal file that fits; 0 when there is none.
std::uint32_t FILESIZE(std::string_view path);

} // namespace twnet
