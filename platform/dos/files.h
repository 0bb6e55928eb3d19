#pragma once

// Files and directories by any path that platform/dos/paths.h resolves. On a volume the user's rights decide.

#include "platform/dos/paths.h"
#include "platform/netware/connections.h"

namespace dos {

/// The low byte is DOS's; NetWare's extended attributes lie above it.
using Attributes = std::uint32_t;
inline constexpr Attributes kReadOnly = 0x01;
inline constexpr Attributes kHidden = 0x02;
inline constexpr Attributes kSystem = 0x04;
inline constexpr Attributes kDirectory = 0x10;
inline constexpr Attributes kArchive = 0x20;
inline constexpr Attributes kMigrated = 0x400000;

struct FileInfo {
    /// In upper case, without the directory.
    std::string name;
    Attributes attributes = 0;
    /// 0 for a directory.
    std::uint64_t size = 0;
    QDateTime modified;
    /// Who created the file through a connection; else 0.
    nw::ObjectId owner = 0;

    bool IsDirectory() const { return (attributes & kDirectory) != 0; }
};

Result<std::string> ReadFile(std::string_view path);
/// Creates or replaces the file atomically. Its directory must exist.
Code WriteFile(std::string_view path, std::string_view content);
Code DeleteFile(std::string_view path);
/// Within one drive or volume, and never over an existing file.
Code Rename(std::string_view from, std::string_view to);
Code MakeDirectory(std::string_view path);

/// Of a file, a directory or a root.
Result<FileInfo> GetFileInfo(std::string_view path);
bool Exists(std::string_view path);
/// What fits the last level of the pattern ("C:\DATA\*.*"), sorted by name and without "." and "..". Hidden files,
/// system files and directories are listed only when their attribute is in `include`.
Result<std::vector<FileInfo>> FindFiles(std::string_view pattern, Attributes include = 0);

Code SetAttributes(std::string_view path, Attributes attributes);
Code SetFileTime(std::string_view path, const QDateTime& modified);

} // namespace dos
