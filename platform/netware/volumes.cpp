/*
 * Answers what volumes a server has, how full they are and what a user may do in their
 * directories, and changes directories and trustees. Trustee assignments are rows in the database,
 * while the directories themselves lie in the host's file system. Each public call runs inside
 * Query or Update, finds its session from the connection, and leaves through Require with a code
 * when a condition fails. Access collects the assignments that count for the user, and RightsAt
 * and IsVisible work out the answer from that copy alone.
 */
#include "platform/netware/volumes.h"

#include "platform/base/text.h"
#include "platform/netware/internal/objects.h"
#include "platform/netware/internal/rights.h"
#include "platform/netware/internal/volume_paths.h"
#include "platform/sqlite/snapshot.h"

namespace nw {
namespace {

using namespace internal;

// Compares whole levels: HOME\PAT is below HOME, but HOMES is not. An empty `directory` is the
// root and has everything at or below it.
bool IsAtOrBelow(const base::PathLevels& levels, const base::PathLevels& directory)
{
    return std::ranges::mismatch(directory, levels).in1 == directory.end();
}

/// The record engine keeps a journal beside a file while it writes to it, and leaves it there when it is killed. The
/// journal holds pages of the file, so it has the file's rights.
base::PathLevels ProtectedLevels(base::PathLevels levels)
{
    constexpr std::string_view kJournal = "-JOURNAL";
    // ITEMS.DB-JOURNAL is treated as ITEMS.DB. A name that is nothing but the suffix stays as it
    // is, since cutting it would leave an empty level.
    if (!levels.empty() && levels.back().size() > kJournal.size() && levels.back().ends_with(kJournal))
        levels.back().resize(levels.back().size() - kJournal.size());
    return levels;
}

// Collects the assignments to the user, to whomever the user equals, and to kEveryone, for one
// volume.
VolumeAccess Access(Database& database, const Session& session, std::string_view volume)
{
    VolumeAccess access{VolumeRoot(database, session.server, volume), session.user, IsSupervisor(database, session)};
    // A supervisor's list of grants stays empty, because RightsAt answers before it looks at them.
    if (access.supervisor)
        return access;
    const std::vector<ObjectId> identities = Identities(database, session.user);
    for (const sql::Row& row :
         database.Query("SELECT object, path, rights FROM trustees WHERE server = ? AND volume = ?",
                        session.server.name, base::ToUpper(volume))) {
        const auto trustee = row.Get<ObjectId>(0);
        // A stored path that cannot be followed gives no grant, and does not make the whole call
        // fail.
        const auto levels = base::FollowPath({}, row.Text(1));
        if (levels && (trustee == kEveryone || std::ranges::count(identities, trustee) != 0))
            access.grants.push_back({trustee, *levels, row.Get<FileRights>(2)});
    }
    return access;
}

/// An existing directory whose trustees the user may change.
VolumePath ControlledDirectory(Database& database, const Session& session, std::string_view text)
{
    VolumePath path(database, session.server, text);
    std::error_code error;
    // The directory is checked before the rights, so a missing one gives kInvalidPath whatever the
    // user may do. With an error code passed in, is_directory returns false and does not throw.
    Require(is_directory(path.host, error), kInvalidPath);
    Require(Access(database, session, path.volume).RightsAt(path.levels) & kRightAccessControl, kNoModifyRight);
    return path;
}

} // namespace

// Finds the deepest assignment of each trustee at or above the place, then joins them. Say the
// user has 0x03 at HOME and 0 at HOME\X, and kEveryone has 0x01 at the root: within HOME\X the
// user's 0 replaces the 0x03, but the 0x01 still counts, so the result is 0x01.
FileRights VolumeAccess::RightsAt(const base::PathLevels& levels) const
{
    if (supervisor)
        return kAllFileRights;
    const base::PathLevels file = ProtectedLevels(levels);
    std::map<ObjectId, const Grant*> nearest;
    for (const Grant& grant : grants) {
        if (!IsAtOrBelow(file, grant.levels))
            continue;
        // The map makes a null pointer for a trustee it has not met, and `best` refers to that
        // entry, so assigning to it updates the map. The pointers lead into `grants`, which must
        // not change meanwhile.
        if (const Grant*& best = nearest[grant.trustee]; !best || grant.levels.size() > best->levels.size())
            best = &grant;
    }
    FileRights rights = 0;
    for (const auto& [trustee, grant] : nearest)
        rights |= grant->rights;
    return rights;
}

bool VolumeAccess::IsVisible(const base::PathLevels& levels) const
{
    // The arguments are turned round here: the grant must lie at or below the place. Rights at
    // HOME\PAT alone thus make HOME visible, though RightsAt gives 0 for it. A grant of 0 opens no
    // way down.
    return levels.empty() || RightsAt(levels) != 0 || std::ranges::any_of(grants, [&](const Grant& grant) {
               return grant.rights != 0 && IsAtOrBelow(grant.levels, levels);
           });
}

Result<std::vector<std::string>> GetVolumeNames(Connection connection)
{
    return Query("GetVolumeNames", [&](Database& database) {
        return database.Column<std::string>("SELECT name FROM volumes WHERE server = ? ORDER BY rowid",
                                            Reach(database, connection).server.name);
    });
}

Result<DiskSpace> GetVolumeSpace(Connection connection, std::string_view volume)
{
    return Query("GetVolumeSpace", [&](Database& database) {
        std::error_code error;
        const auto space =
            std::filesystem::space(VolumeRoot(database, Reach(database, connection).server, volume), error);
        Require(!error, kNoSuchVolume);
        // `available` is what an ordinary process may still use, which can be less than all the
        // free space.
        return DiskSpace{space.capacity, space.available};
    });
}

Result<VolumeAccess> OpenVolume(Connection connection, std::string_view volume)
{
    return Query("OpenVolume", [&](Database& database) {
        // Access runs several queries, and the snapshot spans them all. The result holds copies,
        // so later changes to trustees do not reach a VolumeAccess already handed out.
        const sql::Snapshot snapshot(database);
        return Access(database, ReachLoggedIn(database, connection), volume);
    });
}

Code CreateDirectory(Connection connection, std::string_view text)
{
    return Query("CreateDirectory", [&](Database& database) {
        const Session session = ReachLoggedIn(database, connection);
        const VolumePath path(database, session.server, text);
        // The right is asked for at the new directory's own path, where it normally flows down
        // from a parent. It comes before the test for existence, so a user without it gets
        // kNoCreateRight either way.
        Require(Access(database, session, path.volume).RightsAt(path.levels) & kRightCreate, kNoCreateRight);
        std::error_code error;
        Require(!exists(path.host, error), kServerFailure);
        // Makes only the last level, so a missing parent gives kInvalidPath. So does a directory
        // that another process makes just after the check above, since create_directory then
        // returns false.
        Require(create_directory(path.host, error), kInvalidPath);
    });
}

Code AddTrusteeToDirectory(Connection connection, std::string_view text, ObjectId object, FileRights rights)
{
    return Update("AddTrusteeToDirectory", [&](Database& database) {
        const Session session = ReachLoggedIn(database, connection);
        const VolumePath path = ControlledDirectory(database, session, text);
        // The object must belong to this server or to its tree, so no rights are stored for an id
        // that neither knows.
        Require(database.Exists("SELECT 1 FROM objects WHERE id = ? AND (server = ? OR tree = ?)", object,
                                session.server.name, session.server.tree),
                kNoSuchObject);
        StoreTrustee(database, session.server, path, object, rights);
    });
}

Code DeleteTrusteeFromDirectory(Connection connection, std::string_view text, ObjectId object)
{
    return Update("DeleteTrusteeFromDirectory", [&](Database& database) {
        const Session session = ReachLoggedIn(database, connection);
        const VolumePath path = ControlledDirectory(database, session, text);
        // Only an assignment at exactly this path is deleted. Rights that flow down from above
        // match no row, and the count of 0 becomes kNoSuchTrustee.
        Require(database.Execute("DELETE FROM trustees WHERE (server, volume, path, object) = (?, ?, ?, ?)",
                                 session.server.name, path.volume, base::JoinLevels(path.levels), object) != 0,
                kNoSuchTrustee);
    });
}

Result<std::vector<Trustee>> ScanObjectTrusteePaths(Connection connection, ObjectId object, std::string_view volume)
{
    return Query("ScanObjectTrusteePaths", [&](Database& database) {
        const Session session = ReachLoggedIn(database, connection);
        // Users may list only their own assignments, not those of somebody whom they equal. An
        // object without any gives an empty list, not an error.
        Require(Access(database, session, volume).supervisor || object == session.user, kNoModifyRight);
        std::vector<Trustee> trustees;
        for (const sql::Row& row : database.Query("SELECT volume || ':' || path, rights FROM trustees "
                                                  "WHERE (server, volume, object) = (?, ?, ?) ORDER BY path",
                                                  session.server.name, base::ToUpper(volume), object))
            trustees.push_back({object, row.Text(0), row.Get<FileRights>(1)});
        return trustees;
    });
}

} // namespace nw
