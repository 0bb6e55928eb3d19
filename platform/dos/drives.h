#pragma once

// The workstation's drives, numbered from A = 1. A local drive is a directory of the site. The mappings of network
// drives are kept in the site, so all its programs share them.

#include "platform/dos/errors.h"
#include "platform/netware/volumes.h"

namespace dos {

/// F, where the search for a free drive begins.
inline constexpr int kFirstNetworkDrive = 6;
inline constexpr int kLastDrive = 26;

/// 0 for a character that is no letter.
int DriveNumber(char letter);
/// In upper case.
char DriveLetter(int drive);

enum class DriveKind { Free, Local, Network };

struct DriveStatus {
    DriveKind kind = DriveKind::Free;

    // Where the root of a network drive lies.
    nw::Connection connection = 0;
    std::string server;
    std::string volume;
    base::PathLevels levels;

    /// "FS1/SYS:PUBLIC"; empty for any but a network drive.
    std::string Root() const;
};

Result<DriveStatus> GetDriveStatus(int drive);
/// Who keeps a mapping: the workstation, until someone removes it, or the program that makes it for its own use. A
/// mapping of a program that has ended without removing it counts as free, and the next mapping clears it.
enum class MappingFor { Workstation, ThisProgram };

/// Maps a free drive so that its root is the directory "VOLUME:DIRECTORY" of the connection's server.
Code SetDriveBase(int drive, nw::Connection connection, std::string_view directory,
                  MappingFor holder = MappingFor::Workstation);
Code DeleteDriveBase(int drive);
Result<nw::DiskSpace> GetDiskSpace(int drive);

} // namespace dos
