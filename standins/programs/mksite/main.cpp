// mksite DIRECTORY: makes the demo site in a directory that is empty or does not exist yet.

#include "platform/base/directory_lock.h"
#include "platform/base/locations.h"
#include "platform/dos/site_check.h"
#include "platform/netware/network_database.h"
#include "standins/demo/demo.h"
#include "standins/site/builder.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <iostream>
#include <system_error>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;

bool IsNoRoom(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

/// Whether the build failed for want of room, whichever layer met it. `lastError` is errno as the failure left it:
/// a file that cannot be saved says no more, and not every layer tells a full disk from other faults.
bool IsFullDisk(const std::exception& failure, int lastError)
{
    if (IsNoRoom(lastError))
        return true;
    if (const auto* database = dynamic_cast<const sql::Error*>(&failure))
        return database->failure == sql::Failure::Full;
    if (const auto* system = dynamic_cast<const std::system_error*>(&failure))
        return IsNoRoom(system->code().value());
    const auto* refusal = dynamic_cast<const nw::Refusal*>(&failure);
    return refusal && refusal->code == nw::kInsufficientSpace;
}

/// A directory that cannot be replaced by one moved there: the top of a mounted file system.
bool IsMountPoint(const fs::path& directory)
{
    struct stat own {};
    struct stat above {};
    return ::stat(directory.c_str(), &own) == 0 && ::stat(directory.parent_path().c_str(), &above) == 0 &&
           own.st_dev != above.st_dev;
}

/// The site is made beside the directory and moved into place last, so that a kill at any moment leaves the directory
/// as it was, missing or empty, and at most a directory of mksite's own beside it, which the next run removes. Nothing
/// else is ever removed.
void Build(const fs::path& requested)
{
    const fs::path directory = dos::PlaceOfSite(requested);
    const bool existed = exists(directory);
    if (existed && !(is_directory(directory) && is_empty(directory)))
        throw std::runtime_error("it is not an empty directory");
    if (existed && IsMountPoint(directory))
        throw std::runtime_error("it is the top of a mounted file system, onto which mksite cannot move the site that "
                                 "it makes beside it. Name a new directory inside it");
    create_directories(directory.parent_path());
    for (const fs::path& leftover : dos::StoppedSitesInMaking(directory))
        remove_all(leftover);

    const fs::path making = dos::SiteInMaking(directory);
    if (!create_directory(making))
        throw std::runtime_error("there is a directory " + making.string() + " already");
    try {
        const base::DirectoryLock held(making);
        qputenv("TARNWELL_SITE", making.c_str());
        site::CreateNetwork(nw::console::kFullPasswordRounds);
        demo::BuildSite();
        nw::ForgetLiveState();
        if (existed)
            permissions(making, status(directory).permissions());
        // Servers that an earlier site of that name had are not this site's.
        qputenv("TARNWELL_SITE", directory.c_str());
        nw::ForgetLiveState();
        if (::rename(making.c_str(), directory.c_str()) != 0) {
            if (errno == ENOTEMPTY || errno == EEXIST)
                throw std::runtime_error("it is not an empty directory any more");
            throw std::system_error(errno, std::generic_category(), "cannot move " + making.string() + " there");
        }
    } catch (const std::exception& failure) {
        const bool full = IsFullDisk(failure, errno);
        std::error_code ignored;
        remove_all(making, ignored);
        if (full)
            throw std::runtime_error("the disk is full, or a file has reached the size limit that ulimit -f sets. "
                                     "Free some space or raise the limit, and run mksite again.");
        throw;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    // A file past the size limit then fails its write, as on a full disk, and the directory is left as it was.
    std::signal(SIGXFSZ, SIG_IGN);
    const fs::path usualSite = base::SiteDirectory();
    if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
        std::cerr << "usage: mksite DIRECTORY\nMakes the demo site in an empty or new directory.\n"
                  << "The programs look for their site in " << usualSite.string() << ".\n";
        return kUsageError;
    }

    const fs::path directory = fs::absolute(argv[1]);
    try {
        Build(directory);
    } catch (const std::exception& error) {
        std::cerr << "mksite: cannot make a site in " << directory.string() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    std::cout << "Made the demo site in " << directory.string() << ".\n";
    if (std::error_code error; !equivalent(directory, usualSite, error))
        std::cout << "To use it: export TARNWELL_SITE=" << directory << '\n';
    return EXIT_SUCCESS;
}
