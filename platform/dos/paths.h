#pragma once

// The one resolver of paths, all case-blind:
//
//     C:\X   C:X   \X   X                   on a drive; the last three use the current drive and directory
//     \\FS1\SYS\X   FS1/SYS:X   FS1\SYS:X   on a volume of a server that the workstation is logged in to
//     SYS:X                                 on the server of nw::GetCurrentConnection
//
// No path leaves its drive or volume, by ".." or by a link.

#include "platform/base/confined_path.h"
#include "platform/dos/errors.h"

namespace dos {

/// Where a path leads, with mapped drives and current directories followed.
struct ParsedPath {
    /// Empty on a local drive.
    std::string server;
    /// Without its colon; the letter of a local drive.
    std::string volume;
    base::PathLevels levels;

    /// "TARNWELL\DATABASE", without a leading backslash.
    std::string Directory() const { return base::JoinLevels(levels); }
    /// "FS1/SYS:TARNWELL\DATABASE" or "C:\WINDOWS".
    std::string Text() const;
};

/// Neither the server nor the file need exist.
Result<ParsedPath> ParsePath(std::string_view path);

enum class Access {
    Read,
    Write, ///< to change the file, or to create it when it is missing
};

/// The file on this machine, whether it exists or is yet to be created, if the user may use it in that way.
Result<base::HostPath> Resolve(std::string_view path, Access access = Access::Read);

// Each program has its own current drive, and a current directory on every drive. It starts in C:\ and never changes
// the directory of the process.
int CurrentDrive();
Code SetCurrentDrive(int drive);
/// With its drive: "C:\WINDOWS".
std::string CurrentDirectory();
/// Sets the current directory of the path's drive, without making that drive the current one.
Code ChangeDirectory(std::string_view path);

} // namespace dos
