/*
 * Decides what each drive number stands for and keeps the table of network mappings in the network
 * database. StatusOf is the single test of whether a drive is local, mapped or free: it looks for
 * the local directory first and reads the table only if there is none. Mapping a drive, asking for
 * its space and resolving a path on it all start from that answer. Mappings creates or extends the
 * table before it hands the database out, so the statements here can rely on its columns.
 */
#include "platform/dos/drives.h"

#include "platform/base/locations.h"
#include "platform/base/process_mark.h"
#include "platform/base/text.h"
#include "platform/dos/location.h"

namespace dos {
namespace {

/// A mapping's owner is the mark of the program that made it for itself (platform/base/process_mark.h); one that the
/// workstation keeps has none.
sql::Database& Mappings()
{
    sql::Database& database = nw::NetworkDatabase();
    database.ExecuteScript("CREATE TABLE IF NOT EXISTS drive_mappings(drive INTEGER PRIMARY KEY, "
                           "connection INTEGER NOT NULL REFERENCES connections ON DELETE CASCADE, "
                           "server TEXT NOT NULL, volume TEXT NOT NULL, directory TEXT NOT NULL, owner TEXT)");
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so one without this column
    // gets it here. Its rows then hold NULL there, which makes them the workstation's.
    if (!database.Exists("SELECT 1 FROM pragma_table_info('drive_mappings') WHERE name = 'owner'"))
        database.ExecuteScript("ALTER TABLE drive_mappings ADD COLUMN owner TEXT");
    return database;
}

/// Removes every mapping that a program made for itself and left behind, and no other.
void ClearLeftBehind()
{
    // The rows are collected first so that no DELETE runs while the query is still stepping
    // through the same table.
    std::vector<std::pair<int, std::string>> owned;
    for (const sql::Row& row : Mappings().Query("SELECT drive, owner FROM drive_mappings WHERE owner IS NOT NULL"))
        owned.emplace_back(row.Get<int>(0), row.Text(1));
    for (const auto& [drive, owner] : owned) {
        if (base::HasEnded(owner))
            Mappings().Execute("DELETE FROM drive_mappings WHERE drive = ? AND owner = ?", drive, owner);
    }
}

} // namespace

using namespace internal;

base::HostPath internal::LocalDriveRoot(int drive)
{
    return base::SiteDirectory() / "workstation" / std::string(1, DriveLetter(drive));
}

DriveStatus internal::StatusOf(int drive)
{
    Require(drive >= 1 && drive <= kLastDrive, kInvalidDrive);
    if (std::error_code error; is_directory(LocalDriveRoot(drive), error))
        return {DriveKind::Local};
    if (!nw::HasNetwork())
        return {};
    auto row = Mappings().Query(
        "SELECT connection, server, volume, directory, owner FROM drive_mappings WHERE drive = ?", drive);
    // One left behind is free: the next mapping takes its place.
    if (!row.Next() || (!row.IsNull(4) && base::HasEnded(row.Text(4))))
        return {};
    return {DriveKind::Network, row.Get<nw::Connection>(0), row.Text(1), row.Text(2),
            Require(base::FollowPath({}, row.Text(3)), kInvalidDrive)};
}

int DriveNumber(char letter)
{
    const char upper = base::ToUpper(letter);
    // 'A' gives 1 and 'f' gives 6. StatusOf refuses the 0 of a non-letter with kInvalidDrive.
    return upper >= 'A' && upper <= 'Z' ? upper - 'A' + 1 : 0;
}

char DriveLetter(int drive)
{
    return static_cast<char>('A' + drive - 1);
}

std::string DriveStatus::Root() const
{
    return kind == DriveKind::Network ? ParsedPath{server, volume, levels}.Text() : "";
}

Result<DriveStatus> GetDriveStatus(int drive)
{
    return Answer("GetDriveStatus", [&] { return StatusOf(drive); });
}

Code SetDriveBase(int drive, nw::Connection connection, std::string_view directory, MappingFor holder)
{
    return nw::Update("SetDriveBase", [&](sql::Database&) {
        // A mapping left behind passes as free here although its row still holds the drive's
        // primary key, so ClearLeftBehind has to run before the INSERT.
        Require(StatusOf(drive).kind == DriveKind::Free, nw::kDriveInUse);
        // Without a colon, Parse would take "FS1/PUBLIC" for a path on the current drive. With
        // one, "SYS:PUBLIC" becomes "FS1/SYS:PUBLIC".
        Require(directory.find(':') != directory.npos, kPathNotFound);
        const ParsedPath path = Parse(Require(nw::GetFileServerName(connection)) + '/' + std::string(directory));
        Location(path).RequireDirectory();
        ClearLeftBehind();
        const std::optional<std::string> owner =
            holder == MappingFor::ThisProgram ? std::optional(base::OwnProcessMark()) : std::nullopt;
        Mappings().Execute("INSERT INTO drive_mappings VALUES(?, ?, ?, ?, ?, ?)", drive, connection, path.server,
                           path.volume, path.Directory(), owner);
    });
}

Code DeleteDriveBase(int drive)
{
    return Answer("DeleteDriveBase", [&] {
        Require(Mappings().Execute("DELETE FROM drive_mappings WHERE drive = ?", drive) != 0, nw::kDriveNotMapped);
    });
}

Result<nw::DiskSpace> GetDiskSpace(int drive)
{
    return Answer("GetDiskSpace", [&] {
        if (const DriveStatus status = StatusOf(drive); status.kind == DriveKind::Network)
            return Require(nw::GetVolumeSpace(status.connection, status.volume));
        std::error_code error;
        // A free drive gets this far too; its directory is missing, so the query sets error and
        // the answer is kInvalidDrive.
        const auto space = std::filesystem::space(LocalDriveRoot(drive), error);
        Require(!error, kInvalidDrive);
        return nw::DiskSpace{space.capacity, space.available};
    });
}

} // namespace dos
