// mksite DIRECTORY: makes the demo site in a directory that is empty or does not exist yet, or anew in one where an
// earlier run was stopped before it finished.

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

/// Removes all that the directory holds but the file `kept`.
void EmptyBut(const fs::path& directory, const fs::path& kept)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        if (entry.path() != kept)
            remove_all(entry.path());
    }
}

/// A kill at any moment leaves the directory empty, whole, or marked as unfinished, and a marked one is made anew.
/// It is left empty when the site cannot be made, so that it can be tried again.
void Build(const fs::path& directory)
{
    const fs::path mark = directory / dos::kUnfinishedSiteMark;
    if (exists(directory) && !(is_directory(directory) && (is_empty(directory) || exists(mark))))
        throw std::runtime_error("it is not an empty directory");
    create_directories(directory);
    // The mark goes first and leaves last, so that a site is never seen whole before it is.
    if (!exists(mark) && !base::SaveFile(mark, "mksite is making this site, or was stopped while it did.\n"
                                               "Run mksite on this directory again to make it anew.\n"))
        throw std::system_error(errno, std::generic_category(), "cannot write " + mark.string());
    EmptyBut(directory, mark);
    qputenv("TARNWELL_SITE", directory.c_str());
    try {
        site::CreateNetwork(nw::console::kFullPasswordRounds);
        demo::BuildSite();
    } catch (const std::exception& failure) {
        const bool full = IsFullDisk(failure, errno);
        EmptyBut(directory, mark);
        remove(mark);
        if (full)
            throw std::runtime_error("the disk is full, or a file has reached the size limit that ulimit -f sets. "
                                     "Free some space or raise the limit, and run mksite again.");
        throw;
    }
    remove(mark);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    // A file past the size limit then fails its write, as on a full disk, and the directory is left empty.
    std::signal(SIGXFSZ, SIG_IGN);
    const fs::path usualSite = base::SiteDirectory();
    if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
        std::cerr << "usage: mksite DIRECTORY\nMakes the demo site in an empty or new directory, or anew in one where "
                     "mksite was stopped.\n"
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
