/*
 * Sorts write failures into kinds of shortage and keeps the latest one, with its directory, in a
 * single value shared by the process. NoteUnwritten starts from an errno and NoteUncreatable from
 * the state of the disk; both hand what they find to Note, which works out the directory and
 * overwrites the value. UnwrittenFilesText later builds its sentence from that value. A failure
 * that is no shortage changes nothing, so an earlier note stays until another replaces it or
 * ForgetUnwritten clears it.
 */
#include "platform/base/unwritten.h"

#include "platform/base/locations.h"

#include <cerrno>

#include <sys/statvfs.h>

namespace base {
namespace {

std::optional<Unwritten>& Latest()
{
    static std::optional<Unwritten> latest;
    return latest;
}

// Compares whole path components, not characters: /srv/site contains /srv/site/a but not
// /srv/site2/a. A directory also contains itself, since none of its components is left over.
bool Contains(const HostPath& directory, const HostPath& file)
{
    // An empty path has no component that could differ and would otherwise contain every file.
    if (directory.empty())
        return false;
    return std::ranges::mismatch(directory, file).in1 == directory.end();
}

/// Paths compare as the disk resolves them, since a site may be named through a link.
HostPath Resolved(const HostPath& path)
{
    // The weak form accepts a path whose last parts do not exist, as with a file that could not be
    // made. If even that fails, only dots and doubled separators are tidied and links stay
    // unresolved.
    std::error_code error;
    const HostPath resolved = std::filesystem::weakly_canonical(path, error);
    return error ? path.lexically_normal() : resolved;
}

void Note(const HostPath& file, Shortage shortage)
{
    const HostPath resolved = Resolved(file);
    const HostPath site = Resolved(SiteDirectory());
    // The site is tried first, so a runtime directory that lies inside it is reported as the site.
    if (Contains(site, resolved)) {
        Latest() = Unwritten{SuiteDirectory::Site, site, shortage};
        return;
    }
    // Not RuntimeDirectory(), which would try to make the directory whose making may be what failed.
    for (const HostPath& choice : RuntimeDirectoryChoices()) {
        const HostPath directory = Resolved(choice);
        if (Contains(directory, resolved) || resolved == directory) {
            Latest() = Unwritten{SuiteDirectory::Runtime, directory, shortage};
            return;
        }
    }
    Latest() = Unwritten{SuiteDirectory::Other, resolved.parent_path(), shortage};
}

// Gives the middle of a sentence, with a closing comma because "because" or the like follows it.
QString Where(const Unwritten& unwritten)
{
    const QString directory = QString::fromStdString(unwritten.directory.string());
    switch (unwritten.place) {
    case SuiteDirectory::Site: return QString("in the site's directory, %1,").arg(directory);
    case SuiteDirectory::Runtime: return QString("in your runtime directory, %1,").arg(directory);
    case SuiteDirectory::Other: break;
    }
    return QString("in %1,").arg(directory);
}

} // namespace

std::optional<Shortage> ShortageOf(int error)
{
    switch (error) {
    case ENOSPC: return Shortage::Space;
    case EDQUOT: return Shortage::Quota;
    case EFBIG: return Shortage::FileSize;
    default: return std::nullopt;
    }
}

bool NoteUnwritten(const HostPath& file, int error)
{
    auto shortage = ShortageOf(error);
    if (!shortage)
        return false;
    // A disk without a free inode refuses a new file with ENOSPC too.
    struct statvfs disk {};
    // Asks about the parent, since the file itself may not exist. A file system without a fixed
    // number of inodes reports f_files as 0, which must not pass for running out. With blocks and
    // inodes both gone, or when statvfs fails, the answer stays Space.
    if (*shortage == Shortage::Space && ::statvfs(file.parent_path().c_str(), &disk) == 0 && disk.f_files > 0 &&
        disk.f_favail == 0 && disk.f_bavail > 0)
        shortage = Shortage::Inodes;
    Note(file, *shortage);
    return true;
}

bool NoteUncreatable(const HostPath& file)
{
    struct statvfs disk {};
    if (::statvfs(file.parent_path().c_str(), &disk) != 0)
        return false;
    // Inodes go first here, so a disk that lacks both is noted as Inodes, whereas NoteUnwritten
    // would call it Space.
    if (disk.f_files > 0 && disk.f_favail == 0)
        Note(file, Shortage::Inodes);
    else if (disk.f_bavail == 0)
        Note(file, Shortage::Space);
    else
        return false;
    return true;
}

std::optional<Unwritten> LastUnwritten()
{
    return Latest();
}

void ForgetUnwritten()
{
    Latest().reset();
}

QString UnwrittenFilesText()
{
    const std::optional<Unwritten> unwritten = Latest();
    // A caller may ask although nothing was noted, and then gets a sentence that names no
    // directory.
    if (!unwritten)
        return "Files could not be written, for example because the disk is full. Make room on it and try again.";
    const QString where = Where(*unwritten);
    switch (unwritten->shortage) {
    case Shortage::Space:
        return QString("Files could not be written %1 because its disk is full. Make room there and try again.")
            .arg(where);
    case Shortage::Quota:
        return QString("Files could not be written %1 because your disk quota there is used up. Make room there, or "
                       "have the quota raised, and try again.")
            .arg(where);
    case Shortage::FileSize:
        return QString("Files could not be written %1 because one of them would grow beyond the file size limit that "
                       "this program was started with. Start it again without that limit.")
            .arg(where);
    case Shortage::Inodes:
        return QString("Files could not be written %1 because its disk can hold no more files. Delete files there "
                       "that are no longer needed and try again.")
            .arg(where);
    }
    return {};
}

} // namespace base
