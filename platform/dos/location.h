#pragma once

// The inner steps of resolving a path, which refuse by throwing nw::Refusal. Not for use outside this folder.

#include "platform/dos/drives.h"
#include "platform/dos/paths.h"
#include "platform/netware/network_database.h"

namespace dos::internal {

using nw::Answer;
using nw::Require;

base::HostPath LocalDriveRoot(int drive);
DriveStatus StatusOf(int drive);
ParsedPath Parse(std::string_view path);

/// A path followed to this machine.
struct Location {
    explicit Location(const ParsedPath& path);

    void RequireRight(nw::FileRights right) const;
    /// Refuses a directory that is missing or hidden from the user.
    void RequireDirectory() const;
    /// Refuses unless the user may change the file or, when it is missing, create it.
    void RequireWritable() const;

    base::PathLevels levels;
    /// On a local drive everybody is a supervisor.
    nw::VolumeAccess volume;
    base::HostPath host;
    std::filesystem::file_status status;
};

bool IsReadOnly(const std::filesystem::file_status& status);

} // namespace dos::internal
