/*
 * Keeps a table of the files that processes have made for themselves and deletes those whose
 * process has ended. NoteOwnFile adds a row with the file's device and inode, ForgetOwnFile drops
 * it, and RemoveFilesLeftBehind works through what remains. All three catch sql::Error, so trouble
 * with the notes does not reach the caller.
 */
#include "platform/dos/own_files.h"

#include "platform/base/process_mark.h"
#include "platform/netware/network_database.h"

#include <sys/stat.h>

namespace dos {
namespace {

/// A file is known by its place on the disk as well as its path, so that another file made under the name later is
/// never taken for it.
constexpr char kSchema[] =
    "CREATE TABLE IF NOT EXISTS own_files(path TEXT PRIMARY KEY, device INTEGER, inode INTEGER, owner TEXT NOT NULL)";

std::optional<std::pair<std::int64_t, std::int64_t>> PlaceOf(const base::HostPath& file)
{
    struct stat status {};
    // lstat looks at the name itself, so a link put in the file's place is no regular file and
    // gives nullopt.
    if (::lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return std::pair(static_cast<std::int64_t>(status.st_dev), static_cast<std::int64_t>(status.st_ino));
}

} // namespace

void NoteOwnFile(const base::HostPath& file)
{
    const auto place = PlaceOf(file);
    if (!place || !nw::HasNetwork())
        return;
    try {
        nw::Transact([&](sql::Database& site) {
            site.ExecuteScript(kSchema);
            site.Execute("INSERT OR REPLACE INTO own_files VALUES(?, ?, ?, ?)", file.native(), place->first,
                         place->second, base::OwnProcessMark());
        });
    } catch (const sql::Error&) {
    }
}

void ForgetOwnFile(const base::HostPath& file)
{
    if (!nw::HasNetwork())
        return;
    try {
        sql::Database& site = nw::NetworkDatabase();
        // Only this process's own note goes; one that another process holds for the same path
        // stays.
        if (nw::HasTable(site, "own_files"))
            site.Execute("DELETE FROM own_files WHERE path = ? AND owner = ?", file.native(), base::OwnProcessMark());
    } catch (const sql::Error&) {
    }
}

void RemoveFilesLeftBehind()
{
    if (!nw::HasNetwork())
        return;
    try {
        nw::Transact([](sql::Database& site) {
            if (!nw::HasTable(site, "own_files"))
                return;
            struct Noted {
                std::string path;
                std::pair<std::int64_t, std::int64_t> place;
                std::string owner;
            };
            std::vector<Noted> left;
            for (const sql::Row& row : site.Query("SELECT path, device, inode, owner FROM own_files")) {
                if (base::HasEnded(row.Text(3)))
                    left.push_back({row.Text(0), {row.Integer(1), row.Integer(2)}, row.Text(3)});
            }
            for (const Noted& file : left) {
                std::error_code error;
                // A file that is gone or has another inode is not removed, yet error stays clear,
                // so the outdated note goes.
                if (PlaceOf(file.path) == file.place)
                    std::filesystem::remove(file.path, error);
                // When the removal fails, the note stays and a later call tries again.
                if (!error)
                    site.Execute("DELETE FROM own_files WHERE path = ? AND owner = ?", file.path, file.owner);
            }
        });
    } catch (const sql::Error&) {
    }
}

} // namespace dos
