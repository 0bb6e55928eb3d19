#include "platform/netware/network_database.h"

#include "platform/base/locations.h"
#include "platform/base/process_mark.h"
#include "platform/netware/internal/tables.h"

#include <QCryptographicHash>

#include <sys/stat.h>
#include <unistd.h>

namespace nw {
namespace {

/// The first program after the machine has started gives it the semaphores that the servers' programs hold.
void AttachLiveState(sql::Database& database)
{
    const base::HostPath live = LiveFile();
    // A state of this process's own would share no semaphore with the site's other programs.
    if (live.empty() && base::RuntimeDirectoryLacksRoom())
        throw sql::Error(sql::Failure::Full, "the runtime directory cannot be made");
    database.AttachVolatile(live, "live");
    const auto made = [&] { return database.Exists("SELECT 1 FROM live.sqlite_master WHERE name = 'semaphores'"); };
    if (made())
        return;
    sql::Transaction transaction(database);
    if (!made())
        database.ExecuteScript(internal::kLiveTables);
    transaction.Commit();
}

} // namespace

base::HostPath NetworkFile()
{
    return base::SiteDirectory() / "network.db";
}

base::HostPath LiveFile()
{
    const base::HostPath directory = base::RuntimeDirectory();
    if (directory.empty())
        return {};
    std::error_code error;
    const std::string site = std::filesystem::weakly_canonical(base::SiteDirectory(), error).native();
    const QByteArray digest =
        QCryptographicHash::hash(QByteArrayView(site.data(), std::ssize(site)), QCryptographicHash::Sha256);
    // Named for this start of the machine, so that no file of an earlier one, which a crash may have damaged, is read.
    return directory / ("network-" + digest.first(6).toHex().toStdString() + "." + base::BootId() + ".db");
}

void ForgetLiveState()
{
    const base::HostPath live = LiveFile();
    if (live.empty())
        return;
    std::error_code error;
    for (const std::string suffix : {"", "-journal"})
        std::filesystem::remove(base::HostPath(live) += suffix, error);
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
        AttachLiveState(*database);
        opened = identity;
    }
    return *database;
}

bool HasTable(sql::Database& database, std::string_view name)
{
    return database.Exists("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", name);
}

} // namespace nw
