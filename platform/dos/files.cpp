/*
 * Carries out file calls on the host's file system and keeps beside it, in the file_details table,
 * the attributes and owner that the host has no place for. A path is first made into a Location,
 * and the user's rights are checked on it before anything on the disk changes. Refusals are thrown
 * inside Answer, which turns them into the returned code. Details are keyed by directory and name,
 * so a call that creates, renames or deletes a file must see to its row as well.
 */
#include "platform/dos/files.h"

#include "platform/base/clock.h"
#include "platform/base/locations.h"
#include "platform/dos/location.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace dos {
namespace {

using namespace internal;
namespace fs = std::filesystem;

/// What this machine's file system has no place for. It is kept in network.db, where there is one.
struct Details {
    Attributes attributes = 0;
    nw::ObjectId owner = 0;
};

/// The table is made by the first details that are stored: until then no file has any.
sql::Database& DetailsTable()
{
    sql::Database& database = nw::NetworkDatabase();
    database.ExecuteScript("CREATE TABLE IF NOT EXISTS file_details(directory TEXT, name TEXT, "
                           "attributes INTEGER NOT NULL, owner INTEGER NOT NULL, PRIMARY KEY(directory, name))");
    return database;
}

/// Null while no details have been stored, so that a read makes no table.
sql::Database* StoredDetails()
{
    sql::Database& database = nw::NetworkDatabase();
    return nw::HasTable(database, "file_details") ? &database : nullptr;
}

std::string InSite(const base::HostPath& directory)
{
    // The key is relative to the site directory, so it does not depend on where the site lies. It
    // is worked out from the text alone, without reading the disk.
    return directory.lexically_relative(base::SiteDirectory());
}

// Local drives work on a site whose network is missing or damaged, so these two never fail.
Details DetailsOf(const base::HostPath& file)
{
    const auto details = Answer("ReadFileDetails", [&] {
        sql::Database* database = StoredDetails();
        if (!database)
            return Details{};
        auto row = database->Query("SELECT attributes, owner FROM file_details WHERE directory = ? AND name = ?",
                                   InSite(file.parent_path()), base::DosName(file));
        return row.Next() ? Details{row.Get<Attributes>(0), row.Get<nw::ObjectId>(1)} : Details{};
    });
    return details.ValueOr({});
}

std::map<std::string, Details> DetailsIn(const base::HostPath& directory)
{
    std::map<std::string, Details> details;
    Answer("ReadFileDetails", [&] {
        sql::Database* database = StoredDetails();
        if (!database)
            return;
        for (const sql::Row& row :
             database->Query("SELECT name, attributes, owner FROM file_details WHERE directory = ?", InSite(directory)))
            details[row.Text(0)] = {row.Get<Attributes>(1), row.Get<nw::ObjectId>(2)};
    });
    return details;
}

Code StoreDetails(const base::HostPath& file, const Details& details)
{
    return Answer("WriteFileDetails", [&] {
        const std::string directory = InSite(file.parent_path());
        // Details of all zeros are kept as no row, which DetailsOf reads back as zeros. Clearing
        // them on a site without a network leaves the database alone, as there is nothing to
        // delete.
        if (details.attributes != 0 || details.owner != 0) {
            DetailsTable().Execute("REPLACE INTO file_details VALUES(?, ?, ?, ?)", directory, base::DosName(file),
                                   details.attributes, details.owner);
        } else if (nw::HasNetwork()) {
            DetailsTable().Execute("DELETE FROM file_details WHERE directory = ? AND name = ?", directory,
                                   base::DosName(file));
        }
    });
}

std::optional<FileInfo> Describe(const base::HostPath& file, std::string name, const Details& details)
{
    struct stat status {};
    // stat follows links, so a link is described by what it leads to. A pipe, a socket or a
    // dangling link gives nullopt.
    if (::stat(file.c_str(), &status) != 0 || !(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)))
        return std::nullopt;
    FileInfo info{std::move(name), details.attributes, 0, QDateTime::fromSecsSinceEpoch(status.st_mtime),
                  details.owner};
    if (S_ISDIR(status.st_mode)) {
        info.attributes |= kDirectory;
    } else {
        info.size = static_cast<std::uint64_t>(status.st_size);
        // The read-only attribute is the host's owner write bit: mode 0444 gives kReadOnly, 0644
        // does not.
        info.attributes |= (status.st_mode & S_IWUSR) ? 0 : kReadOnly;
    }
    return info;
}

void RequireParent(const Location& location)
{
    std::error_code error;
    Require(is_directory(location.host.parent_path(), error), kPathNotFound);
}

/// An entry that exists and that the user can see.
Location Existing(std::string_view path)
{
    Location location(Parse(path));
    // When the entry is missing, a missing parent is reported as kPathNotFound before the name
    // itself as kFileNotFound. An entry that the user may not see gets the same answer as one that
    // is not there.
    if (!exists(location.status))
        RequireParent(location);
    Require(exists(location.status) && location.volume.IsVisible(location.levels), kFileNotFound);
    return location;
}

/// A free name in a directory that exists, where the user may create.
Location Vacant(std::string_view path)
{
    Location location(Parse(path));
    RequireParent(location);
    location.RequireRight(nw::kRightCreate);
    Require(!exists(location.status) && !location.levels.empty(), kAccessDenied);
    return location;
}

bool Stamp(const base::HostPath& file, const QDateTime& modified)
{
    // UTIME_OMIT leaves the access time as it is; the modification time is set in whole seconds.
    const timespec times[] = {{0, UTIME_OMIT}, {modified.toSecsSinceEpoch(), 0}};
    return modified.isValid() && ::utimensat(AT_FDCWD, file.c_str(), times, 0) == 0;
}

/// A name without an extension fits "*.*" and "*." too.
bool Fits(std::string_view pattern, const std::string& name)
{
    // "README" fails "*.*" as it stands but fits as "README.", while "A.TXT" has a dot already and
    // gets no second try.
    return base::MatchesWildcard(pattern, name) ||
           (name.find('.') == name.npos && base::MatchesWildcard(pattern, name + '.'));
}

} // namespace

Result<std::string> ReadFile(std::string_view path)
{
    return Answer("ReadFile", [&] {
        const Location file = Existing(path);
        file.RequireRight(nw::kRightRead);
        Require(is_regular_file(file.status), kAccessDenied);
        return Require(base::LoadFile(file.host), kReadFault);
    });
}

Code WriteFile(std::string_view path, std::string_view content)
{
    return Answer("WriteFile", [&] {
        const Location file(Parse(path));
        RequireParent(file);
        file.RequireWritable();
        const bool isNew = !exists(file.status);
        // A new file needs a name below the root, and an existing entry has to be a regular file,
        // so writing to a directory is refused.
        Require(isNew ? !file.levels.empty() : is_regular_file(file.status), kAccessDenied);
        Require(base::SaveFile(file.host, content), kWriteFault);
        Stamp(file.host, base::Now());
        // Replacing a file keeps its stored owner and attributes. For a new one the call also
        // overwrites or deletes a row that an earlier file of that name left.
        if (isNew)
            StoreDetails(file.host, {.owner = file.volume.user});
    });
}

Code DeleteFile(std::string_view path)
{
    return Answer("DeleteFile", [&] {
        const Location file = Existing(path);
        file.RequireRight(nw::kRightErase);
        std::error_code error;
        Require(is_regular_file(file.status) && !IsReadOnly(file.status) && fs::remove(file.host, error),
                kAccessDenied);
        // Without this, a later file of the same name could take over the attributes and owner.
        StoreDetails(file.host, {});
    });
}

Code Rename(std::string_view from, std::string_view to)
{
    return Answer("Rename", [&] {
        const Location source = Existing(from);
        const Location target = Vacant(to);
        source.RequireRight(nw::kRightModify);
        // Only files can be renamed: details are keyed by directory, so the rows of files below a
        // moved directory would stay under its old name.
        Require(is_regular_file(source.status) && source.volume.root == target.volume.root, kAccessDenied);
        std::error_code error;
        fs::rename(source.host, target.host, error);
        Require(!error, kWriteFault);
        // The details are still filed under the old name, so they are copied before that row is
        // cleared.
        StoreDetails(target.host, DetailsOf(source.host));
        StoreDetails(source.host, {});
    });
}

Code MakeDirectory(std::string_view path)
{
    return Answer("MakeDirectory", [&] {
        std::error_code error;
        Require(create_directory(Vacant(path).host, error), kWriteFault);
    });
}

Result<FileInfo> GetFileInfo(std::string_view path)
{
    return Answer("GetFileInfo", [&] {
        const Location entry = Existing(path);
        return Require(Describe(entry.host, entry.levels.empty() ? "" : entry.levels.back(), DetailsOf(entry.host)),
                       kFileNotFound);
    });
}

bool Exists(std::string_view path)
{
    return Answer("Exists", [&] { Existing(path); }).Ok();
}

Result<std::vector<FileInfo>> FindFiles(std::string_view pattern, Attributes include)
{
    return Answer("FindFiles", [&] {
        // "C:\DATA\*.*" gives 8, which splits it into "C:\DATA\" and "*.*". With no separator,
        // npos + 1 wraps to 0 and the whole pattern is matched in the current directory.
        const std::size_t nameStart = pattern.find_last_of("\\/:") + 1;
        const Location directory(Parse(nameStart == 0 ? "." : pattern.substr(0, nameStart)));
        directory.RequireDirectory();
        auto details = DetailsIn(directory.host);

        std::vector<FileInfo> found;
        base::PathLevels levels = directory.levels;
        // A reference to the last level: assigning name in the loop also changes the path that
        // IsVisible and LocateBelow are given. levels must not grow after this, or the reference
        // could dangle.
        std::string& name = levels.emplace_back();
        std::error_code error;
        // A failed step makes the iterator equal to end, so the loop stops and error is checked
        // after it. Calls inside the loop must not use this error, or they could overwrite it.
        for (fs::directory_iterator entry(directory.host, error), end; entry != end; entry.increment(error)) {
            name = base::DosName(entry->path());
            if (!base::IsOneName(name) || !Fits(pattern.substr(nameStart), name) || !directory.volume.IsVisible(levels))
                continue;
            if (std::error_code ignored;
                entry->is_symlink(ignored) && !base::LocateBelow(directory.volume.root, levels))
                continue;
            auto info = Describe(entry->path(), name, details[name]);
            // Each of the three attributes has to be asked for by itself. With include =
            // kDirectory, a hidden directory has 0x12 & 0x16 & ~0x10 = 0x02 left and is skipped.
            if (info && (info->attributes & (kHidden | kSystem | kDirectory) & ~include) == 0)
                found.push_back(std::move(*info));
        }
        Require(!error, kReadFault);
        std::ranges::sort(found, {}, &FileInfo::name);
        return found;
    });
}

Code SetAttributes(std::string_view path, Attributes attributes)
{
    return Answer("SetAttributes", [&] {
        const Location entry = Existing(path);
        entry.RequireRight(nw::kRightModify);
        // For 0x21 the row gets 0x20, and the read-only bit goes into the file's mode below. The
        // row is replaced as a whole, so the owner is read and written back.
        Require(StoreDetails(entry.host, {attributes & ~(kReadOnly | kDirectory), DetailsOf(entry.host).owner}));
        std::error_code error;
        if (is_regular_file(entry.status)) {
            fs::permissions(entry.host, fs::perms::owner_write,
                            attributes & kReadOnly ? fs::perm_options::remove : fs::perm_options::add, error);
        }
        Require(!error, kAccessDenied);
    });
}

Code SetFileTime(std::string_view path, const QDateTime& modified)
{
    return Answer("SetFileTime", [&] {
        const Location entry = Existing(path);
        entry.RequireRight(nw::kRightModify);
        Require(Stamp(entry.host, modified), kWriteFault);
    });
}

} // namespace dos
