#pragma once

// Servers and the workstation's connections to them, as stored. Everything in this folder refuses by throwing.

#include "platform/netware/connections.h"
#include "platform/netware/network_database.h"

namespace nw::internal {

using sql::Database;

struct Server {
    /// Also its network number.
    std::uint32_t id = 0;
    std::string name;
    bool reachable = false;
    /// Empty, and the two ids 0, for a bindery server.
    std::string tree;
    ObjectId entry = 0;
    ObjectId container = 0;
};

struct Session {
    Connection connection = 0;
    Server server;
    ObjectId user = 0;
    bool authenticated = false;
    bool primary = false;
};

Server LoadServer(Database& database, std::string_view name);
NetAddress AddressOf(const Server& server);

/// What the workstation knows of a connection without asking the server.
Session LoadSession(Database& database, Connection connection);
/// For a call that goes to the server.
Session Reach(Database& database, Connection connection);
Session ReachLoggedIn(Database& database, Connection connection);

std::optional<Connection> FindConnection(Database& database, std::string_view server);
/// The connection to the server, which is made if there is none.
Connection Connect(Database& database, std::string_view server);
void Disconnect(Database& database, Connection connection);
/// User 0 logs out.
void SetUser(Database& database, Connection connection, ObjectId user, bool authenticated);

int ConnectionSlots(Database& database);
bool HasDirectoryClient(Database& database);
bool IsDirectoryConnection(Database& database, const Session& session);
/// Who the workstation is logged in to the directory as; 0 for nobody.
ObjectId DirectoryUser(Database& database);
/// Ends any other user's directory login.
void SetDirectoryUser(Database& database, ObjectId user);

} // namespace nw::internal
