#include "platform/netware/network_database.h"

#include "platform/base/locations.h"

#include <sys/stat.h>
#include <unistd.h>

namespace nw {

base::HostPath NetworkFile()
{
    return base::SiteDirectory() / "network.db";
}

bool HasNetwork()
{
    std::error_code error;
    return std::filesystem::is_regular_file(NetworkFile(), error);
}

sql::Database& NetworkDatabase()
{
    // A connection serves one file in one process: the site may change, or be made anew under the same name.
    using Identity = std::tuple<dev_t, ino_t, pid_t>;
    static Identity opened;
    static std::unique_ptr<sql::Database> database;

    const base::HostPath path = NetworkFile();
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
        throw sql::Error(sql::Failure::CannotOpen, "there is no " + path.string());
    if (const Identity identity{file.st_dev, file.st_ino, ::getpid()}; !database || identity != opened) {
        database.reset();
        database = std::make_unique<sql::Database>(path, sql::OpenMode::Existing);
        opened = identity;
    }
    return *database;
}

} // namespace nw
