#pragma once

// Whole files, by their path on this machine. DOS and NetWare paths are resolved in platform/dos.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

using HostPath = std::filesystem::path;

std::optional<std::string> LoadFile(const HostPath& path);

enum class FileAccess {
    AsBefore, ///< an existing file keeps its mode, a new one gets the usual
    OwnerOnly,
    ReadOnly, ///< the user has no right to change the file, so saving fails
};

/// Replaces the file atomically: after a failure or a crash it holds its old content, or all of the new.
/// Every file is written through this. Fault name: "SaveFile".
[[nodiscard]] bool SaveFile(const HostPath& path, std::string_view content, FileAccess access = FileAccess::AsBefore);

} // namespace base
