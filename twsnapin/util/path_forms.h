#pragma once

// Telling apart the forms in which the product names files, and breaking a path of each form into its parts.

#include <optional>
#include <string>
#include <string_view>

namespace twnet {

enum class PathKind {
    Other = 0,
    Macintosh = 1, ///< HD::Folder
    Pc = 2,        ///< C:\DATA
    Unix = 3,      ///< host//usr/file, /usr/file
    NetWare = 4,   ///< SRV/SYS:DATA
    Unc = 5,       ///< \\SRV\SYS\DATA
};

inline constexpr std::string_view kUncPrefix = "\\\\";

bool IsUncPath(std::string_view path);
/// Whether the second character is a colon.
bool HasDrive(std::string_view path);

PathKind KindOfPath(std::string_view path);
/// The same, and passes a PC or NetWare path through FIXPATHTOBACKSLASH.
PathKind IDENTIFYPATH(std::string& path);
/// Turns the slashes after the first colon into backslashes. False without a colon.
bool FIXPATHTOBACKSLASH(std::string& path);

/// What lies before and after a path's last separator.
struct SplitName {
    std::string directory;
    std::string name;
};

// Each is empty when the path lacks the separator. A doubled slash or colon counts as one separator.
std::optional<SplitName> SPLITPCPATH(std::string_view path);
std::optional<SplitName> SPLITUNIXPATH(std::string_view path);
std::optional<SplitName> SPLITMACPATH(std::string_view path);
/// By the path's kind. NetWare and other paths are not split.
std::optional<SplitName> SPLITPATH(std::string_view path);
bool IsSplittable(PathKind kind);

/// A part that the path does not tell is absent, which is not the same as empty.
struct PathParts {
    std::optional<std::string> server;
    std::optional<std::string> volume;
    std::optional<std::string> directory;
};

/// By the path's kind. The volume of a PC, NetWare or Macintosh path keeps its colon, the server of a UNC path its
/// two backslashes.
PathParts BREAKUPPATH(std::string_view path);
PathParts BREAKUPPATHMAC(std::string_view path);
PathParts BREAKUPPATHUNIX(std::string_view path);
PathParts BREAKUPPATHMSNET(std::string_view path);

} // namespace twnet
