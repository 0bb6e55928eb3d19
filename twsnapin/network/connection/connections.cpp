/*
 * Answers short questions about connections by turning failed requests into plain values: 0 for a
 * connection or version, false for a state, nothing for a user. The functions build on each other,
 * from a name to a connection and from there to a version, a login state or a user, so a server
 * that is not attached falls through to "no". Only the list of attached servers passes an error
 * on.
 */
#include "twsnapin/network/connection/connections.h"

#include "platform/netware/directory_session.h"
#include "twsnapin/network/connection/connection_info.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/context.h"
#include "twsnapin/util/product_ini.h"

namespace twnet {
namespace {

constexpr std::size_t kMostConnections = 100;

} // namespace

nw::Connection NWGETCONNID()
{
    return nw::GetDefaultConnectionID().ValueOr(0);
}

nw::Connection NWGETSERVERCONNID(std::string_view server)
{
    return nw::GetConnectionID(server).ValueOr(0);
}

// A named server that is not attached gives 0; it does not fall back to the default connection.
nw::Connection ConnectionOrDefault(MaybeText server)
{
    return server ? NWGETSERVERCONNID(*server) : NWGETCONNID();
}

int MajorVersion(nw::Connection connection)
{
    return nw::GetFileServerInformation(connection).ValueOr({}).majorVersion;
}

bool NWISSERVER40(std::string_view server)
{
    return MajorVersion(NWGETSERVERCONNID(server)) >= kDirectoryVersion;
}

bool NWISWIN9X(SystemVersion windows)
{
    // Windows 95 tells 16-bit programs that it is 3.95.
    constexpr std::pair kFirstOfTheLine{3, 50};
    // Pairs compare the major number first: 3.95 and 4.0 pass, 3.11 does not.
    return std::pair(windows.majorVersion, windows.minorVersion) >= kFirstOfTheLine;
}

bool NWGETSERVERSTATE(std::string_view server)
{
    const nw::Connection connection = NWGETSERVERCONNID(server);
    return nw::GetConnectionNumber(connection).ValueOr(0) != 0 &&
           nw::GetConnectionStatus(connection).ValueOr({}).Has(nw::kLoggedIn);
}

bool NWSERVERLOGGEDINBYCONNID(nw::Connection connection)
{
    // For version 4 and up with a directory context, authentication alone decides, and the
    // connection status is not consulted as a second chance.
    if (NWDSISCONTEXT() && MajorVersion(connection) >= kDirectoryVersion) {
        if (nw::ds::GetConnectionInfo(connection).ValueOr(0) & nw::ds::kInfoAuthenticated)
            return true;
    } else {
        const auto status = nw::GetConnectionStatus(connection);
        // An unreadable status returns here with its own trace line and skips the "Not logged in"
        // one.
        if (Failed(status, "NWServerLoggedInByConnID .Failed to get connection number\n"))
            return false;
        if (status->Has(nw::kLoggedIn))
            return true;
    }
    TracePrintf("NWServerLoggedInByConnID .Not logged in \n");
    return false;
}

bool NWSERVERLOGGEDINBYNAME(std::string_view server)
{
    const nw::Connection connection = NWGETSERVERCONNID(server);
    return connection != 0 && NWSERVERLOGGEDINBYCONNID(connection);
}

std::optional<std::string> NWGETUSERONSERVER(std::string_view server)
{
    if (NWISLOCALSTRING(server))
        return NWGETTWINISTRING("USER", "NAME", "BRISKEL");
    // This keeps two answers apart: nothing when there is no connection, an empty name when there
    // is one without a login. A failed name lookup below also gives nothing.
    if (NWGETSERVERCONNID(server) == 0)
        return std::nullopt;
    const auto info = TWGetNWConnInfo(server);
    return info ? std::optional(info->user) : std::nullopt;
}

nw::Result<std::vector<AttachedServer>> AttachedServers()
{
    const auto connections = nw::GetConnectionList();
    if (!connections)
        return connections.Error();
    std::vector<AttachedServer> servers;
    for (const nw::Connection connection : *connections) {
        // Connections whose name cannot be read are skipped and do not use up the limit. Once a
        // hundred are listed, further ones are dropped without an error.
        if (const auto name = nw::GetFileServerName(connection); name && servers.size() < kMostConnections)
            servers.push_back({connection, *name});
    }
    return servers;
}

} // namespace twnet
