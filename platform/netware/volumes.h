#pragma once

// A file server's volumes, and who may do what in their directories. Paths here are "VOLUME:DIRECTORY" on the
// connection's server. Files are opened through platform/dos.

#include "platform/base/confined_path.h"
#include "platform/netware/connections.h"

namespace nw {

using FileRights = std::uint16_t;
inline constexpr FileRights kRightRead = 0x01;
inline constexpr FileRights kRightWrite = 0x02;
inline constexpr FileRights kRightCreate = 0x08;
inline constexpr FileRights kRightErase = 0x10;
inline constexpr FileRights kRightAccessControl = 0x20;
inline constexpr FileRights kRightFileScan = 0x40;
inline constexpr FileRights kRightModify = 0x80;
inline constexpr FileRights kAllFileRights = 0x1FF;

/// As a trustee: whoever is logged in.
inline constexpr ObjectId kEveryone = 0;

struct Trustee {
    ObjectId object = 0;
    /// "SYS:TARNWELL\DATABASE"
    std::string path;
    FileRights rights = 0;
};

struct DiskSpace {
    std::uint64_t totalBytes = 0;
    std::uint64_t freeBytes = 0;
};

/// A volume as the user of one connection may use it.
struct VolumeAccess {
    base::HostPath root;
    ObjectId user = 0;
    bool supervisor = false;

    /// An assignment to the user or to somebody whom the user equals.
    struct Grant {
        ObjectId trustee;
        base::PathLevels levels;
        FileRights rights;
    };
    std::vector<Grant> grants;

    /// Each trustee's rights flow down from a directory until another assignment to that trustee replaces them.
    FileRights RightsAt(const base::PathLevels& levels) const;
    /// Whether the user has rights there or somewhere below. The root is always visible.
    bool IsVisible(const base::PathLevels& levels) const;
};

/// The names in the order of their numbers, without colons.
Result<std::vector<std::string>> GetVolumeNames(Connection connection);
Result<DiskSpace> GetVolumeSpace(Connection connection, std::string_view volume);
/// kNotLoggedIn unless somebody is logged in on the connection.
Result<VolumeAccess> OpenVolume(Connection connection, std::string_view volume);

/// kServerFailure when it exists already.
Code CreateDirectory(Connection connection, std::string_view path);
/// Replaces the rights of an object that is a trustee there already.
Code AddTrusteeToDirectory(Connection connection, std::string_view path, ObjectId object, FileRights rights);
Code DeleteTrusteeFromDirectory(Connection connection, std::string_view path, ObjectId object);
/// The directories of the volume of which the object is a trustee, sorted.
Result<std::vector<Trustee>> ScanObjectTrusteePaths(Connection connection, ObjectId object, std::string_view volume);

} // namespace nw
