/*
 * Loads servers and the workstation's connections from the database and changes who is logged in
 * on them. LoadSession reads the stored state alone; Reach adds the demand that the server
 * answers, and ReachLoggedIn that there is a user. Connect makes a connection, SetUser logs in or
 * out on it, and Disconnect removes it with its semaphore holders. The directory login is kept
 * apart, on the workstation row, and SetDirectoryUser brings the authenticated connections in line
 * with it.
 */
#include "platform/netware/internal/sessions.h"

#include "platform/base/text.h"

#include <QtEndian>

namespace nw::internal {

Server LoadServer(Database& database, std::string_view name)
{
    // The left join keeps a bindery server, which has no entry, in the result.
    auto row = database.Query("SELECT s.id, s.name, s.reachable, e.tree, e.id, e.parent "
                              "FROM servers s LEFT JOIN objects e ON e.id = s.entry WHERE s.name = ?",
                              base::ToUpper(name));
    Require(row.Next(), kUnknownServer);
    return {row.Get<std::uint32_t>(0), row.Text(1),         row.Get<bool>(2), row.Text(3),
            row.Get<ObjectId>(4),      row.Get<ObjectId>(5)};
}

NetAddress AddressOf(const Server& server)
{
    // Node 1 of the server's own internal network, on the file service's socket.
    constexpr std::uint32_t kFirstNetwork = 0x2F5A0000;
    NetAddress address{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0x04, 0x51};
    // Fills the first four bytes only. Server 3 gets network 2F 5A 00 03, followed by the six node
    // bytes ending in 1 and the socket 04 51.
    qToBigEndian(kFirstNetwork + server.id, address.data());
    return address;
}

Session LoadSession(Database& database, Connection connection)
{
    auto row =
        database.Query("SELECT server, user, authenticated, is_primary FROM connections WHERE handle = ?", connection);
    Require(row.Next(), kInvalidConnection);
    const auto user = row.Get<ObjectId>(1);
    // Deleting a user's object empties the user column but leaves the authenticated mark, so the
    // mark counts only together with a user.
    return {connection, LoadServer(database, row.Text(0)), user, user != 0 && row.Get<bool>(2), row.Get<bool>(3)};
}

Session Reach(Database& database, Connection connection)
{
    // The handle is checked first, so a bad one is reported as invalid and not as an unreachable
    // server.
    Session session = LoadSession(database, connection);
    Require(session.server.reachable, kServerUnreachable);
    return session;
}

Session ReachLoggedIn(Database& database, Connection connection)
{
    Session session = Reach(database, connection);
    Require(session.user != 0, kNotLoggedIn);
    return session;
}

std::optional<Connection> FindConnection(Database& database, std::string_view server)
{
    return database.Value<Connection>("SELECT handle FROM connections WHERE server = ?", base::ToUpper(server));
}

Connection Connect(Database& database, std::string_view name)
{
    // An existing connection is returned as it is: it needs no free slot, and the server's
    // reachability is not tested again.
    if (const auto connection = FindConnection(database, name))
        return *connection;
    const Server server = LoadServer(database, name);
    Require(server.reachable, kServerUnreachable);
    // The count serves twice: against the slots, and to make the first connection the primary one.
    // Positions follow the highest in use, so with 1 and 3 left the next is 4.
    const int inUse = *database.Value<int>("SELECT count(*) FROM connections");
    Require(inUse < ConnectionSlots(database), kConnectionTableFull);
    // Each server has its own handle, so a stale one can never lead to another server.
    database.Execute("INSERT INTO connections(handle, server, is_primary, position) "
                     "SELECT ?, ?, ?, coalesce(max(position), 0) + 1 FROM connections",
                     server.id, server.name, inUse == 0);
    return static_cast<Connection>(server.id);
}

void Disconnect(Database& database, Connection connection)
{
    Require(database.Execute("DELETE FROM connections WHERE handle = ?", connection) != 0, kInvalidConnection);
    // The live table has no foreign key to connections, so the holders are removed by hand. Its
    // trigger then drops semaphores that nobody holds any more.
    database.Execute("DELETE FROM live.semaphore_holders WHERE connection = ?", connection);
}

void SetUser(Database& database, Connection connection, ObjectId user, bool authenticated)
{
    // The column refers to objects, so user 0 is stored as null.
    database.Execute("UPDATE connections SET user = nullif(?, 0), authenticated = ? WHERE handle = ?", user,
                     authenticated, connection);
    // Logging out counts as a change as well.
    database.Execute("UPDATE workstation SET login_changes = login_changes + 1");
}

int ConnectionSlots(Database& database)
{
    return Require(database.Value<int>("SELECT connection_slots FROM workstation"), kClientFailure);
}

bool HasDirectoryClient(Database& database)
{
    return database.Exists("SELECT 1 FROM workstation WHERE directory_client");
}

bool IsDirectoryConnection(Database& database, const Session& session)
{
    // A logged-in user without the authenticated mark has a bindery login, even on a server that
    // belongs to a tree. A connection with no user still qualifies.
    return !session.server.tree.empty() && (session.user == 0 || session.authenticated) && HasDirectoryClient(database);
}

ObjectId DirectoryUser(Database& database)
{
    return database.Value<ObjectId>("SELECT directory_user FROM workstation WHERE directory_client").value_or(0);
}

void SetDirectoryUser(Database& database, ObjectId user)
{
    // User 0 ends every authenticated login, since IS NOT also holds where the user column is
    // null. Bindery logins, which are not marked authenticated, stay.
    database.Execute("UPDATE connections SET user = NULL, authenticated = 0, locked = 0 "
                     "WHERE authenticated AND user IS NOT ?",
                     user);
    database.Execute("UPDATE workstation SET directory_user = nullif(?, 0)", user);
}

} // namespace nw::internal
