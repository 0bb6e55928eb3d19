#include "platform/dos/site_check.h"

#include "platform/base/locations.h"
#include "platform/base/process_mark.h"
#include "platform/base/unwritten.h"
#include "platform/netware/network_database.h"

#include <charconv>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {
namespace {

namespace fs = std::filesystem;

/// mksite by its full path: it lies beside the programs, and neither needs to be on PATH.
QString MksiteCommand()
{
    const auto program = base::FindProgram("mksite");
    const QString command = program ? QString::fromStdString(*program) : QString("mksite");
    return command.contains(' ') ? '"' + command + '"' : command;
}

/// The process that named the directory as the one it makes the site in, if the name is of that form.
std::optional<pid_t> MakerOf(std::string_view name, std::string_view siteName)
{
    if (!name.starts_with(kSiteInMakingPrefix))
        return std::nullopt;
    name.remove_prefix(kSiteInMakingPrefix.size());
    const std::size_t dash = name.find('-');
    pid_t pid = 0;
    if (dash == std::string_view::npos || name.substr(dash + 1) != siteName)
        return std::nullopt;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
    if (error != std::errc() || end != name.data() + dash || pid <= 0)
        return std::nullopt;
    return pid;
}

bool IsRunning(pid_t pid)
{
    return pid != ::getpid() && base::ProcessExists(pid);
}

/// Whether the directory is the user's own and no running mksite, on this machine or another, holds it. A link is no
/// directory of mksite's.
bool IsOursAndFree(const fs::path& directory)
{
    const int handle = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat status {};
    const bool free =
        ::fstat(handle, &status) == 0 && status.st_uid == ::geteuid() && ::flock(handle, LOCK_EX | LOCK_NB) == 0;
    ::close(handle);
    return free;
}

bool IsEmptyOrMissing(const fs::path& directory)
{
    std::error_code error;
    return !exists(directory, error) || (is_directory(directory, error) && is_empty(directory, error));
}

/// A site that is not there yet, or that mksite did not finish.
std::optional<QString> SiteToMakeMessage()
{
    const base::HostPath site = base::SiteDirectory();
    const auto say = [&](const char* text) { return QString(text).arg(QString::fromStdString(site), MksiteCommand()); };
    if (nw::HasNetwork()) {
        // An earlier mksite made the site where it stands, marked so until its last file.
        if (std::error_code error; !exists(site / "UNFINISHED", error))
            return std::nullopt;
        return say("The site in %1 is not finished: an earlier mksite was stopped while it made it.\n\n"
                   "Remove that directory, and make the site anew with\n\n    %2 \"%1\"");
    }
    if (!IsEmptyOrMissing(site))
        return say("There is no site in %1, and mksite makes one only in an empty directory.\n\n"
                   "Make a demo site in a new directory with\n\n    %2 DIRECTORY\n\n"
                   "and set TARNWELL_SITE to that directory.");
    if (!StoppedSitesInMaking(site).empty())
        return say("The site in %1 is not finished: mksite was stopped while it made it.\n\n"
                   "Make it anew with\n\n    %2 \"%1\"");
    return say("There is no site in %1.\n\nMake a demo site there with\n\n    %2 \"%1\"\n\n"
               "or set TARNWELL_SITE to the directory of another.");
}

} // namespace

base::HostPath PlaceOfSite(const base::HostPath& site)
{
    std::error_code error;
    fs::path place = fs::weakly_canonical(fs::absolute(site), error);
    if (error)
        place = fs::absolute(site).lexically_normal();
    return place.has_filename() ? place : place.parent_path();
}

base::HostPath SiteInMaking(const base::HostPath& site)
{
    const fs::path place = PlaceOfSite(site);
    return place.parent_path() /
           (std::string(kSiteInMakingPrefix) + std::to_string(::getpid()) + '-' + place.filename().string());
}

std::vector<base::HostPath> StoppedSitesInMaking(const base::HostPath& site)
{
    const fs::path place = PlaceOfSite(site);
    std::vector<base::HostPath> stopped;
    std::error_code error;
    for (fs::directory_iterator entry(place.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const auto maker = MakerOf(entry->path().filename().native(), place.filename().native());
        if (maker && !IsRunning(*maker) && IsOursAndFree(entry->path()))
            stopped.push_back(entry->path());
    }
    return stopped;
}

std::optional<QString> MissingSiteMessage()
{
    if (auto message = SiteToMakeMessage())
        return message;
    const nw::Code checked =
        nw::Query("CheckSite", [](sql::Database& database) { database.Exists("SELECT 1 FROM workstation"); });
    if (checked.Ok())
        return std::nullopt;
    // The site may be sound: what it needs to be opened could not be written.
    if (checked == nw::kInsufficientSpace)
        return base::UnwrittenFilesText();
    return QString("The site in %1 is damaged: its network.db cannot be read.\n\n"
                   "Restore that file, or make a new site in an empty directory with\n\n"
                   "    %2 DIRECTORY\n\nand set TARNWELL_SITE to that directory.")
        .arg(QString::fromStdString(base::SiteDirectory()), MksiteCommand());
}

} // namespace dos
