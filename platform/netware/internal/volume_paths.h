#pragma once

#include "platform/netware/internal/sessions.h"
#include "platform/netware/volumes.h"

namespace nw::internal {

base::HostPath VolumeRoot(Database& database, const Server& server, std::string_view volume);

/// A path "VOLUME:DIRECTORY" on a server, which need not exist.
struct VolumePath {
    VolumePath(Database& database, const Server& server, std::string_view path);

    std::string volume;
    base::PathLevels levels;
    base::HostPath host;
};

void StoreTrustee(Database& database, const Server& server, const VolumePath& path, ObjectId object, FileRights rights);

} // namespace nw::internal
