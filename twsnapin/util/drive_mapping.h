#pragma once

// Borrowing a drive letter for a path in server form (server/volume:directory), and the way back from a letter.

#include "platform/dos/errors.h"
#include "platform/netware/connections.h"

#include <string>
#include <string_view>

namespace twnet {

/// The connection to the server on which the path lies; 0 when there is none.
nw::Connection ConnectionOfPath(std::string_view path);

struct MappedDrive {
    /// From Z = 26 down to G = 7.
    int drive = 0;
    /// The path asked for, on that drive: "z:\".
    std::string path;
};

/// Maps drives, and remembers the drive and directory that were current at its last mapping.
class DriveMapper {
public:
    /// Makes the path the root of the last free drive that takes it.
    std::optional<MappedDrive> Map(std::string_view path);
    /// Goes back to the remembered drive and directory, and removes the mapping.
    dos::Code Delete(int drive) const;

private:
    int savedDrive_ = 0;
    std::string savedDirectory_;
};

// These three share one mapper.
std::optional<MappedDrive> NWAUTOMAPPATH(std::string_view path);
/// Maps the root of the path's volume: "FS1/SYS:DATA\A" becomes "z:\DATA\A".
std::optional<MappedDrive> NWAUTOMAPUPTOVOLUME(std::string_view path);
bool NWDELETEMAPPEDDRIVE(int drive);

/// The path in server form, or as "C:DIRECTORY" when it lies on a local drive.
std::optional<std::string> NWTRANSLATEDRIVELETTER(std::string_view path);

} // namespace twnet
