#pragma once

// The workstation's standing with the directory services: its tree, and which connections carry its login.
// All of these answer kClientFailure where the directory client is not running.

#include "platform/netware/connections.h"

namespace nw::ds {

inline constexpr std::size_t kTreeNameLength = 32;

// Bits of GetConnectionInfo.
inline constexpr std::uint8_t kInfoDirectory = 0x01;
/// Logged in, through the directory or the bindery.
inline constexpr std::uint8_t kInfoAuthenticated = 0x04;

/// The number of connection slots; the usual test for a running directory client.
Result<int> GetNumConnections();
Result<std::uint8_t> GetConnectionInfo(Connection connection);

/// The name as servers give it: upper case, padded with "_" to kTreeNameLength.
std::string PadTreeName(std::string_view tree);
/// The padded name of the server's tree; kNoTree for a bindery server.
Result<std::string> GetTreeName(Connection connection);
/// The container whose users can also log in to the server through the bindery, typed.
Result<std::string> GetBinderyContext(Connection connection);

/// The tree to work on while nobody is logged in to the directory. The name may be padded with "_" or blanks.
Code SetPreferredTree(std::string_view tree);
Result<std::string> GetPreferredTree();

bool IsAuthenticated();
/// The first connection that carries the directory login; kNotLoggedIn without one.
Result<Connection> GetMonitoredConnection();
/// Extends the directory login to another server of its tree.
Code Authenticate(Connection connection);
/// Keeps the connection from being freed, until it is unlocked.
Code LockConnection(Connection connection);
Code UnlockConnection(Connection connection);
/// Gives up a connection that is not locked; the directory login stays.
Code FreeConnectionSlot(Connection connection);
/// Ends the directory login on every connection that carries it. They stay attached.
Code Logout();

} // namespace nw::ds
