/*
 * Turns the text VOLUME:DIRECTORY into a host directory of the site and stores trustees for such
 * paths. VolumePath splits the text and asks VolumeRoot for the directory of a volume that the
 * database knows; StoreTrustee takes a path that is already parsed.
 */
#include "platform/netware/internal/volume_paths.h"

#include "platform/base/locations.h"
#include "platform/base/text.h"

namespace nw::internal {

base::HostPath VolumeRoot(Database& database, const Server& server, std::string_view volume)
{
    const std::string name = base::ToUpper(volume);
    Require(database.Exists("SELECT 1 FROM volumes WHERE server = ? AND name = ?", server.name, name), kNoSuchVolume);
    return base::SiteDirectory() / "servers" / server.name / name;
}

VolumePath::VolumePath(Database& database, const Server& server, std::string_view path)
{
    const std::size_t colon = path.find(':');
    Require(colon != path.npos, kInvalidPath);
    volume = base::ToUpper(path.substr(0, colon));
    // On server FS1, "fs1/sys:public" has become "FS1/SYS" by now and is cut to "SYS".
    if (volume.starts_with(server.name + '/') || volume.starts_with(server.name + '\\'))
        volume.erase(0, server.name.size() + 1);
    levels = Require(base::FollowPath({}, path.substr(colon + 1)), kInvalidPath);
    host = Require(base::LocateBelow(VolumeRoot(database, server, volume), levels), kInvalidPath);
}

void StoreTrustee(Database& database, const Server& server, const VolumePath& path, ObjectId object, FileRights rights)
{
    const std::string directory = base::JoinLevels(path.levels);
    // Object 0 is stored as NULL, which IS matches and = does not; with = the old row would stay
    // beside the new one.
    database.Execute("DELETE FROM trustees WHERE (server, volume, path, object) IS (?, ?, ?, nullif(?, 0))",
                     server.name, path.volume, directory, object);
    database.Execute("INSERT INTO trustees VALUES(?, ?, ?, nullif(?, 0), ?)", server.name, path.volume, directory,
                     object, rights);
}

} // namespace nw::internal
