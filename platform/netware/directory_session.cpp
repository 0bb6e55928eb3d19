#include "platform/netware/directory_session.h"

#include "platform/netware/internal/tree.h"

namespace nw::ds {
namespace {

using namespace internal;

/// Puts the check for a running directory client before a call's body.
auto WithClient(auto body)
{
    return [body](Database& database) {
        Require(HasDirectoryClient(database), kClientFailure);
        return body(database);
    };
}

Code SetLock(std::string_view call, Connection connection, bool locked)
{
    return Update(
        call, WithClient([&](Database& database) {
            Require(database.Execute("UPDATE connections SET locked = ? WHERE handle = ?", locked, connection) != 0,
                    kInvalidConnection);
        }));
}

} // namespace

Result<int> GetNumConnections()
{
    return Query("DSGetNumConnections", WithClient(ConnectionSlots));
}

Result<std::uint8_t> GetConnectionInfo(Connection connection)
{
    return Query("DSGetConnectionInfo", WithClient([&](Database& database) {
                     const Session session = LoadSession(database, connection);
                     return static_cast<std::uint8_t>((IsDirectoryConnection(database, session) ? kInfoDirectory : 0) |
                                                      (session.user != 0 ? kInfoAuthenticated : 0));
                 }));
}

std::string PadTreeName(std::string_view tree)
{
    std::string name = PlainTreeName(tree);
    name.resize(kTreeNameLength, '_');
    return name;
}

Result<std::string> GetTreeName(Connection connection)
{
    return Query("DSGetTreeName", [&](Database& database) {
        return PadTreeName(Tree::OfServer(database, Reach(database, connection).server).Name());
    });
}

Result<std::string> GetBinderyContext(Connection connection)
{
    return Query("DSGetBinderyContext", [&](Database& database) {
        const Server server = Reach(database, connection).server;
        return SpellName({Tree::OfServer(database, server).NameOf(server.container)}, true);
    });
}

Code SetPreferredTree(std::string_view tree)
{
    return Update("DSSetPreferredTree", WithClient([&](Database& database) {
                      database.Execute("UPDATE workstation SET preferred_tree = ?", Tree(database, tree).Name());
                  }));
}

Result<std::string> GetPreferredTree()
{
    return Query("DSGetPreferredTree",
                 [](Database& database) { return PadTreeName(Tree::Preferred(database).Name()); });
}

bool IsAuthenticated()
{
    return Query("DSIsAuthenticated", DirectoryUser).ValueOr(0) != 0;
}

Result<Connection> GetMonitoredConnection()
{
    return Query("DSGetMonitoredConnection", WithClient([](Database& database) {
                     return Require(
                         database.Value<Connection>("SELECT handle FROM connections WHERE authenticated AND user "
                                                    "ORDER BY position"),
                         kNotLoggedIn);
                 }));
}

Code Authenticate(Connection connection)
{
    return Update("DSAuthenticate", [&](Database& database) {
        const Tree tree = Tree::OfServer(database, Reach(database, connection).server);
        const ObjectId user = DirectoryUser(database);
        Require(user != 0, kNotLoggedIn);
        Require(tree.Holds(user), kDifferentTree);
        SetUser(database, connection, user, true);
    });
}

Code LockConnection(Connection connection)
{
    return SetLock("DSLockConnection", connection, true);
}

Code UnlockConnection(Connection connection)
{
    return SetLock("DSUnlockConnection", connection, false);
}

Code FreeConnectionSlot(Connection connection)
{
    return Update("DSFreeConnectionSlot", WithClient([&](Database& database) {
                      Require(!database.Exists("SELECT 1 FROM connections WHERE handle = ? AND locked", connection),
                              kNoAccess);
                      Disconnect(database, connection);
                  }));
}

Code Logout()
{
    return Update("DSLogout", WithClient([](Database& database) {
                      Require(DirectoryUser(database) != 0, kNotLoggedIn);
                      SetDirectoryUser(database, 0);
                  }));
}

} // namespace nw::ds
