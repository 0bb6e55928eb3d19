#pragma once

// The workstation's connections to file servers. All programs of a site share them.

#include "platform/netware/code.h"

#include <QDateTime>

#include <array>
#include <string>
#include <vector>

namespace nw {

/// A connection handle; 0 is none.
using Connection = std::uint16_t;
/// Names an object of a bindery or of the directory; 0 is none.
using ObjectId = std::uint32_t;
/// Network (4 bytes), node (6) and socket (2).
using NetAddress = std::array<std::uint8_t, 12>;

// Bits of ConnectionStatus::flags.
inline constexpr std::uint16_t kLoggedIn = 0x0004;
inline constexpr std::uint16_t kPrimary = 0x0080;
/// The server is in a tree, and the connection is not logged in through the bindery.
inline constexpr std::uint16_t kDirectoryConnection = 0x0100;
inline constexpr std::uint16_t kAuthenticated = 0x8000;

struct ConnectionStatus {
    std::uint16_t flags = 0;
    std::string server;
    NetAddress address{};
    /// The name logged in, in upper case and without a context; empty when there is none.
    std::string user;
    ObjectId userId = 0;

    bool Has(std::uint16_t flag) const { return (flags & flag) != 0; }
};

struct ServerInformation {
    std::string name;
    int majorVersion = 0;
    int minorVersion = 0;
    int sftLevel = 0;
    int maxConnections = 0;
    int connectionsInUse = 0;
    int volumeCount = 0;
};

/// The answer to an attach, which gives the handle with kAlreadyAttached too.
struct Attachment {
    Code code;
    Connection connection = 0;

    bool IsAttached() const { return connection != 0; }
    /// Whether this call made the connection, so that the caller may want to detach again.
    bool IsNew() const { return code.Ok(); }
};

/// Readies the client; fails when the site has no usable network.
Code CallsInit();
Result<NetAddress> GetWorkstationAddress();

/// The number of connection slots.
Result<int> GetMaximumConnections();
Result<std::vector<Connection>> GetConnectionList();
Result<Connection> GetConnectionID(std::string_view server);
/// The primary connection, or else the first.
Result<Connection> GetDefaultConnectionID();
Result<Connection> GetPrimaryConnectionID();
Code SetPrimaryConnectionID(Connection connection);

/// The connection on which this program's paths without a server ("SYS:PUBLIC") lie: the default connection until
/// one is set, and none (an error) once the one set is detached.
Result<Connection> GetCurrentConnection();
Code SetCurrentConnection(Connection connection);

Attachment AttachToFileServer(std::string_view server);
/// Logs out too, and drops the drives mapped through the connection.
Code DetachFromFileServer(Connection connection);
/// A bindery login, also for the directory users in a server's own container. A failure leaves nobody logged in.
Code LoginToFileServer(Connection connection, std::string_view user, std::string_view password);
Code LogoutFromFileServer(Connection connection);
/// Grows with every login by any program of the site, so what is remembered of one is never taken for the next.
Result<std::int64_t> GetLoginGeneration();

Result<std::string> GetFileServerName(Connection connection);
Result<ConnectionStatus> GetConnectionStatus(Connection connection);
/// The number under which the server knows this station.
Result<int> GetConnectionNumber(Connection connection);
Result<ServerInformation> GetFileServerInformation(Connection connection);
/// Each server has a clock of its own.
Result<QDateTime> GetFileServerDateAndTime(Connection connection);

} // namespace nw
