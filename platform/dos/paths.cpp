/*
 * Resolves DOS and NetWare paths and keeps the current drive and directories that they are counted
 * from. Parse sorts a path by its form: drive paths go through DrivePath, which adds the working
 * directory and the mapping, and the others are split into server, volume and rest for OnVolume.
 * Both ways end in a ParsedPath, which Location then takes to the host. The working places are
 * held in this process's memory, one for each site directory.
 */
#include "platform/dos/paths.h"

#include "platform/base/locations.h"
#include "platform/base/text.h"
#include "platform/dos/location.h"

namespace dos {
namespace {

using namespace internal;

constexpr std::string_view kSeparators = "\\/";

struct WorkingPlace {
    int drive = DriveNumber('C');
    /// By drive and by what it is mapped to, so that a drive mapped elsewhere starts at its root.
    std::map<std::pair<int, std::string>, base::PathLevels> directories;
};

WorkingPlace& Working()
{
    static std::map<base::HostPath, WorkingPlace> bySite;
    return bySite[base::SiteDirectory()];
}

base::PathLevels& WorkingDirectory(int drive, const DriveStatus& status)
{
    // A key not seen before is added with no levels, which is the root.
    return Working().directories[{drive, status.Root()}];
}

bool HasDrive(std::string_view path)
{
    return path.size() >= 2 && path[1] == ':';
}

bool IsOnDrive(std::string_view path)
{
    return HasDrive(path) || (!path.starts_with("\\\\") && path.find(':') == path.npos);
}

/// A path on a drive, counted from that drive's root.
struct DrivePath {
    explicit DrivePath(std::string_view path)
        : drive(HasDrive(path) ? DriveNumber(path[0]) : Working().drive), status(StatusOf(drive))
    {
        Require(status.kind != DriveKind::Free, kInvalidDrive);
        levels = Require(base::FollowPath(WorkingDirectory(drive, status), path.substr(HasDrive(path) ? 2 : 0)),
                         kPathNotFound);
    }

    ParsedPath Parsed() const
    {
        if (status.kind == DriveKind::Local)
            return {{}, std::string(1, DriveLetter(drive)), levels};
        // With F: mapped to FS1/SYS:PUBLIC, "F:\TOOLS" becomes FS1/SYS:PUBLIC\TOOLS. The mapping's
        // levels are put in front only now, after FollowPath, so ".." in the path cannot remove
        // them.
        ParsedPath parsed{status.server, status.volume, status.levels};
        parsed.levels.insert(parsed.levels.end(), levels.begin(), levels.end());
        return parsed;
    }

    // The order matters: members are initialised as declared, and the constructor reads drive to
    // get status.
    int drive;
    DriveStatus status;
    base::PathLevels levels;
};

/// Takes the text before the first of the separators off the path, with that separator.
std::string_view TakeUntil(std::string_view& path, std::string_view separators)
{
    const std::string_view head = path.substr(0, path.find_first_of(separators));
    // Without a separator head is the whole path, and min keeps the prefix from going past its
    // end.
    path.remove_prefix(std::min(head.size() + 1, path.size()));
    return head;
}

ParsedPath OnVolume(std::string_view server, std::string_view volume, std::string_view rest)
{
    Require(!server.empty() && !volume.empty(), kPathNotFound);
    return {base::ToUpper(server), base::ToUpper(volume), Require(base::FollowPath({}, rest), kPathNotFound)};
}

} // namespace

ParsedPath internal::Parse(std::string_view path)
{
    Require(!path.empty(), kPathNotFound);
    if (IsOnDrive(path))
        return DrivePath(path).Parsed();
    if (path.starts_with("\\\\")) {
        path.remove_prefix(2);
        const std::string_view server = TakeUntil(path, kSeparators);
        const std::string_view volume = TakeUntil(path, kSeparators);
        return OnVolume(server, volume, path);
    }
    // "FS1/SYS:X" gives "FS1/SYS" here, which is split once more below; "SYS:X" gives "SYS", which
    // is looked for on the current connection's server.
    std::string_view volume = TakeUntil(path, ":");
    if (volume.find_first_of(kSeparators) == volume.npos)
        return OnVolume(Require(nw::GetFileServerName(Require(nw::GetCurrentConnection()))), volume, path);
    const std::string_view server = TakeUntil(volume, kSeparators);
    return OnVolume(server, volume, path);
}

std::string ParsedPath::Text() const
{
    return (server.empty() ? volume + ":\\" : server + '/' + volume + ':') + Directory();
}

Result<ParsedPath> ParsePath(std::string_view path)
{
    return Answer("ParsePath", [&] { return Parse(path); });
}

Result<base::HostPath> Resolve(std::string_view path, Access access)
{
    return Answer("Resolve", [&] {
        const Location location(Parse(path));
        if (access == Access::Write)
            location.RequireWritable();
        else
            location.RequireRight(nw::kRightRead);
        return location.host;
    });
}

int CurrentDrive()
{
    return Working().drive;
}

Code SetCurrentDrive(int drive)
{
    return Answer("SetCurrentDrive", [&] {
        Require(StatusOf(drive).kind != DriveKind::Free, kInvalidDrive);
        Working().drive = drive;
    });
}

std::string CurrentDirectory()
{
    // If the current drive can no longer be used, the levels are empty and the answer is its root,
    // such as "F:\".
    const auto levels = Answer("CurrentDirectory", [] { return DrivePath(".").levels; });
    return ParsedPath{{}, std::string(1, DriveLetter(CurrentDrive())), levels.ValueOr({})}.Text();
}

Code ChangeDirectory(std::string_view path)
{
    return Answer("ChangeDirectory", [&] {
        Require(!path.empty() && IsOnDrive(path), kPathNotFound);
        const DrivePath directory(path);
        Location(directory.Parsed()).RequireDirectory();
        // The levels are stored from the drive's own root, without those of the mapping, since
        // Parsed puts the mapping in front each time.
        WorkingDirectory(directory.drive, directory.status) = directory.levels;
    });
}

} // namespace dos
