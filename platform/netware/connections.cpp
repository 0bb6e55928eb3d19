/*
 * Answers the workstation's questions about its file server connections and makes, changes and
 * drops them. What the calls share lies in the site's database, in the tables connections, servers
 * and workstation, so what one program changes, the next call of another finds. The one exception
 * is the current connection, which this process keeps in a map by site directory. Each call hands
 * a lambda to Query or Update under its own name; inside it, LoadSession or Reach turns the handle
 * into a session, and Require turns a missing value into a code.
 */
#include "platform/netware/connections.h"

#include "platform/base/clock.h"
#include "platform/base/locations.h"
#include "platform/base/text.h"
#include "platform/netware/internal/objects.h"

namespace nw {
namespace {

using namespace internal;

constexpr NetAddress kWorkstationAddress{0x00, 0x00, 0x10, 0x01, 0x02, 0x00, 0x1B, 0x3C, 0x4D, 0x5E, 0x40, 0x03};
constexpr int kLicensedConnections = 250;

/// By site.
std::map<base::HostPath, Connection> currentConnections;

Connection DefaultConnection(Database& database)
{
    // The primary connection sorts first, and position decides among the rest: with positions 1, 2
    // and 3 and the third primary the answer is the third, with none primary the first.
    return Require(database.Value<Connection>("SELECT handle FROM connections ORDER BY is_primary DESC, position"),
                   kNotAttached);
}

} // namespace

Code CallsInit()
{
    // Only the code is of interest; the slot count that ConnectionSlots reads is dropped.
    return Query("CallsInit", ConnectionSlots).Error();
}

Result<NetAddress> GetWorkstationAddress()
{
    // Reads no table, but goes through Query so that it too can be made to fail under its name.
    return Query("GetWorkstationAddress", [](Database&) { return kWorkstationAddress; });
}

Result<int> GetMaximumConnections()
{
    return Query("GetMaximumConnections", ConnectionSlots);
}

Result<std::vector<Connection>> GetConnectionList()
{
    // A workstation with no connections gets an empty list, not an error.
    return Query("GetConnectionList", [](Database& database) {
        return database.Column<Connection>("SELECT handle FROM connections ORDER BY position");
    });
}

Result<Connection> GetConnectionID(std::string_view server)
{
    return Query("GetConnectionID",
                 [&](Database& database) { return Require(FindConnection(database, server), kNotAttached); });
}

Result<Connection> GetDefaultConnectionID()
{
    return Query("GetDefaultConnectionID", DefaultConnection);
}

Result<Connection> GetPrimaryConnectionID()
{
    // Unlike DefaultConnection this has no fallback: connections of which none is primary still
    // give kNotAttached.
    return Query("GetPrimaryConnectionID", [](Database& database) {
        return Require(database.Value<Connection>("SELECT handle FROM connections WHERE is_primary"), kNotAttached);
    });
}

Code SetPrimaryConnectionID(Connection connection)
{
    // One UPDATE sets the flag on the matching row and clears it on the others, so there are never
    // two primaries. LoadSession has to look the handle up first, since an unknown one would match
    // no row and clear them all.
    return Update("SetPrimaryConnectionID", [&](Database& database) {
        database.Execute("UPDATE connections SET is_primary = (handle = ?)",
                         LoadSession(database, connection).connection);
    });
}

Result<Connection> GetCurrentConnection()
{
    return Query("GetCurrentConnection", [](Database& database) {
        const auto chosen = currentConnections.find(base::SiteDirectory());
        // The remembered handle is looked up again on each call, as it may have been detached
        // since. It then gives an error; falling back to the default would silently move the
        // program's paths to another server.
        return chosen == currentConnections.end() ? DefaultConnection(database)
                                                  : LoadSession(database, chosen->second).connection;
    });
}

Code SetCurrentConnection(Connection connection)
{
    return Query("SetCurrentConnection", [&](Database& database) {
        // The right side of an assignment is evaluated first, so a refused handle neither replaces
        // the earlier choice nor leaves an empty entry in the map.
        currentConnections[base::SiteDirectory()] = LoadSession(database, connection).connection;
    });
}

Attachment AttachToFileServer(std::string_view server)
{
    const auto attachment = Update("AttachToFileServer", [&](Database& database) {
        // This must be asked before Connect, after which the server would be found attached every
        // time. An existing connection gives 0x8800 together with its handle.
        const Code code = FindConnection(database, server) ? kAlreadyAttached : kOk;
        return Attachment{code, Connect(database, server)};
    });
    // When the call itself fails there is no Attachment, so one is built from the error, with
    // connection 0.
    return attachment.ValueOr({attachment.Error()});
}

Code DetachFromFileServer(Connection connection)
{
    return Update("DetachFromFileServer", [&](Database& database) { Disconnect(database, connection); });
}

Code LoginToFileServer(Connection connection, std::string_view user, std::string_view password)
{
    return Query("LoginToFileServer", [&](Database& database) {
        const Server server = Reach(database, connection).server;
        const auto id = FindObject(database, server, {std::string(user)});
        const bool accepted = id && HasPassword(database, *id, password);
        // The outcome is stored before Require reports it: a refused login puts user 0 in place of
        // whoever was logged in before. An unknown name answers 0x89FC, a known one with the wrong
        // password 0x89DE.
        SetUser(database, connection, accepted ? *id : 0, false);
        Require(accepted, id ? kWrongPassword : kNoSuchObject);
    });
}

Code LogoutFromFileServer(Connection connection)
{
    return Update("LogoutFromFileServer", [&](Database& database) {
        SetUser(database, LoadSession(database, connection).connection, 0, false);
    });
}

Result<std::int64_t> GetLoginGeneration()
{
    return Query("GetLoginGeneration", [](Database& database) {
        return Require(database.Value<std::int64_t>("SELECT login_changes FROM workstation"), kClientFailure);
    });
}

Result<std::string> GetFileServerName(Connection connection)
{
    return Query("GetFileServerName",
                 [&](Database& database) { return LoadSession(database, connection).server.name; });
}

Result<ConnectionStatus> GetConnectionStatus(Connection connection)
{
    return Query("GetConnectionStatus", [&](Database& database) {
        const Session session = LoadSession(database, connection);
        // A primary connection with a bindery login gives 0x0004 | 0x0080 = 0x0084; one logged in
        // through the directory and not primary gives 0x0004 | 0x0100 | 0x8000 = 0x8104.
        const int flags = (session.user != 0 ? kLoggedIn : 0) | (session.primary ? kPrimary : 0) |
                          (IsDirectoryConnection(database, session) ? kDirectoryConnection : 0) |
                          (session.authenticated ? kAuthenticated : 0);
        // For user 0 no name is found, and the status carries an empty one.
        const auto user = database.Value<std::string>("SELECT name FROM objects WHERE id = ?", session.user);
        return ConnectionStatus{static_cast<std::uint16_t>(flags), session.server.name, AddressOf(session.server),
                                user.value_or(""), session.user};
    });
}

Result<int> GetConnectionNumber(Connection connection)
{
    return Query("GetConnectionNumber", [&](Database& database) {
        return Require(database.Value<int>("SELECT position FROM connections WHERE handle = ?", connection),
                       kInvalidConnection);
    });
}

Result<ServerInformation> GetFileServerInformation(Connection connection)
{
    return Query("GetFileServerInformation", [&](Database& database) {
        const Server server = Reach(database, connection).server;
        // ?1 stands for the server's name in both places, so it is bound once.
        auto row = database.Query("SELECT major, minor, sft_level, (SELECT count(*) FROM volumes WHERE server = ?1) "
                                  "FROM servers WHERE name = ?1",
                                  server.name);
        Require(row.Next(), kUnknownServer);
        return ServerInformation{.name = server.name,
                                 .majorVersion = row.Get<int>(0),
                                 .minorVersion = row.Get<int>(1),
                                 .sftLevel = row.Get<int>(2),
                                 .maxConnections = kLicensedConnections,
                                 .connectionsInUse = 1,
                                 .volumeCount = row.Get<int>(3)};
    });
}

Result<QDateTime> GetFileServerDateAndTime(Connection connection)
{
    return Query("GetFileServerDateAndTime", [&](Database& database) {
        const Server server = Reach(database, connection).server;
        const auto offset = database.Value<qint64>("SELECT clock_offset FROM servers WHERE id = ?", server.id);
        // The offset counts seconds ahead of the workstation: 120 gives a time two minutes later
        // than base::Now(), a negative one an earlier time.
        return base::Now().addSecs(offset.value_or(0));
    });
}

} // namespace nw
