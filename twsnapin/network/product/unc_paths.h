#pragma once

// Between paths in server form (FS1/SYS:\DATA), UNC paths (\\FS1\SYS\DATA) and paths on a mapped drive.

#include "twsnapin/network/types.h"

namespace twnet {

/// Appends what follows the colon as it stands, so "FS1/SYS:DATA" becomes "\\FS1\SYSDATA". Empty for a path that is
/// not in server form.
std::optional<std::string> TWREFORMATTOUNC(std::string_view path);
/// The UNC path of the same file, whether or not a backslash follows the colon.
std::optional<std::string> ToUncPath(std::string_view path);

/// Maps a free drive to the volume of a UNC path and gives the same path on that drive ("z:\DATA").
std::optional<std::string> GetMapDriveFromUNCpath(std::string_view path);
/// Also returns to the drive and directory that were current before the last mapping.
void DeleteMappedDrive(char letter);

/// What `use` makes of a UNC path while that lies on a mapped drive; empty when no drive can be mapped.
template <class Use>
auto ThroughMappedDrive(std::string_view path, Use use) -> std::optional<decltype(use(path))>
{
    const auto mapped = GetMapDriveFromUNCpath(path);
    if (!mapped)
        return std::nullopt;
    auto result = use(*mapped);
    DeleteMappedDrive(mapped->front());
    return result;
}

} // namespace twnet
