#pragma once

// Whole files, by their path on this machine. DOS and NetWare paths are resolved in platform/dos.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace base {

using HostPath = std::filesystem::path;

std::optional<std::string> LoadFile(const HostPath& path);

enum class FileAccess {
    AsBefore, ///< an existing file keeps its mode, a new one gets the usual
    OwnerOnly,
    ReadOnly, ///< the user has no right to change the file, so saving fails
};

/// What a file's name is followed by while its new content is written beside it. A save that was killed leaves that
/// file behind, and the next save of the same file takes it over.
inline constexpr std::string_view kTemporarySuffix = ".$$$";

/// Replaces the file atomically: after a failure or a crash it holds its old content, or all of the new.
/// Every file is written through this. Fault name: "SaveFile", whose code is taken as an errno.
[[nodiscard]] bool SaveFile(const HostPath& path, std::string_view content, FileAccess access = FileAccess::AsBefore);
/// The same, answering why it failed; no error when it did not.
[[nodiscard]] std::error_code TrySaveFile(const HostPath& path, std::string_view content,
                                          FileAccess access = FileAccess::AsBefore);

/// Removes what a save of the file that was killed left, unless a save is under way; a save does the same.
void RemoveUnfinishedSave(const HostPath& path);

/// Whether a write failed for want of room: no space, a full quota, the file size limit or no free inode.
bool IsDiskFull(std::error_code error);

} // namespace base
