/*
 * Turns a parsed path into a place on this machine together with the user's access to it. The
 * constructor opens the volume, finds the host path below its root and reads the status once; the
 * Require methods then judge by that access and saved status.
 */
#include "platform/dos/location.h"

namespace dos::internal {
namespace {

namespace fs = std::filesystem;

nw::VolumeAccess OpenVolume(const ParsedPath& path)
{
    if (!path.server.empty())
        return Require(nw::OpenVolume(Require(nw::GetConnectionID(path.server)), path.volume));
    return {.root = LocalDriveRoot(DriveNumber(path.volume.front())), .supervisor = true};
}

} // namespace

Location::Location(const ParsedPath& path)
    : levels(path.levels),
      volume(OpenVolume(path)),
      host(Require(base::LocateBelow(volume.root, levels), kPathNotFound))
{
    std::error_code error;
    status = fs::status(host, error);
}

void Location::RequireRight(nw::FileRights right) const
{
    Require((volume.RightsAt(levels) & right) != 0, kAccessDenied);
}

void Location::RequireDirectory() const
{
    Require(is_directory(status) && volume.IsVisible(levels), kPathNotFound);
}

void Location::RequireWritable() const
{
    // For a missing file IsReadOnly below is false, so the create right alone decides.
    RequireRight(exists(status) ? nw::kRightWrite : nw::kRightCreate);
    Require(!IsReadOnly(status), kAccessDenied);
}

bool IsReadOnly(const fs::file_status& status)
{
    return is_regular_file(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

} // namespace dos::internal
