#pragma once

// Going through the workstation's connections for the servers that run the product, and for those of the directory.

#include "twsnapin/network/connection/connections.h"

namespace twnet {

/// One pass over the connections that there are when it starts. After its end it starts again.
class ConnectionWalk {
public:
    bool IsUnderWay() const { return !servers_.empty(); }
    /// False when the connection list cannot be read.
    bool Start();
    std::optional<AttachedServer> Next();

private:
    std::vector<AttachedServer> servers_;
    std::size_t next_ = 0;
};

/// The next server that the workstation is logged in to and that runs the product without advertising it.
std::optional<std::string> NextUnadvertisedServer(ConnectionWalk& walk);
/// The same, on one walk that all callers share.
std::optional<std::string> TWGetNextValidTWServer();
/// The next server that the workstation is logged in to and that runs the product, advertised or not. The caller
/// starts its iterator at 0.
std::optional<std::string> TWGetNextValidTWServer(std::uint16_t& iterator);

// What `TWGetNextConnection` is to look for; any one of those asked for will do.
inline constexpr std::uint16_t kAnyConnection = 0x01;
inline constexpr std::uint16_t kDirectoryConnections = 0x02;
inline constexpr std::uint16_t kDirectoryLogins = 0x04;

/// The next such connection of one walk that all callers share. `previous` 0 starts it anew. There are none without
/// directory services.
std::optional<AttachedServer> TWGetNextConnection(nw::Connection previous, std::uint16_t wanted);

/// The first server that carries the directory login.
std::optional<std::string> TWGetCurDSServer();
/// That server's tree, padded with blanks.
std::optional<std::string> TWGetCurDSTree();

} // namespace twnet
