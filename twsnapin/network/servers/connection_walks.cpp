#include "twsnapin/network/servers/connection_walks.h"

#include "platform/netware/directory_session.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/context.h"
#include "twsnapin/network/per_site.h"
#include "twsnapin/network/servers/advertisements.h"
#include "twsnapin/network/servers/engine_state.h"

namespace twnet {
namespace {

namespace ds = nw::ds;

PerSite<ConnectionWalk> productWalk;
PerSite<ConnectionWalk> directoryWalk;

bool RunsProduct(nw::Connection connection)
{
    return nw::GetConnectionStatus(connection).ValueOr({}).Has(nw::kLoggedIn) && TWGetTarnwellStatus(connection);
}

bool IsWanted(std::uint8_t info, std::uint16_t wanted)
{
    const bool directory = info & ds::kInfoDirectory;
    if (wanted & kAnyConnection || (wanted & kDirectoryLogins && directory && info & ds::kInfoAuthenticated))
        return true;
    if (!(wanted & kDirectoryConnections) || !directory)
        return false;
    TracePrintf("TWGetNextConnection :Connection is unlicensed NDS");
    return true;
}

} // namespace

bool ConnectionWalk::Start()
{
    const auto servers = AttachedServers();
    servers_ = servers.ValueOr({});
    next_ = 0;
    return servers.Error().Ok();
}

std::optional<AttachedServer> ConnectionWalk::Next()
{
    if (next_ < servers_.size())
        return servers_[next_++];
    servers_.clear();
    return std::nullopt;
}

std::optional<std::string> NextUnadvertisedServer(ConnectionWalk& walk)
{
    if (!walk.IsUnderWay() && !walk.Start())
        TracePrintf("TWGetNextValidTWServer :NWGetConnectionList is empty.\n");
    while (const auto server = walk.Next()) {
        if (!RunsProduct(server->connection))
            continue;
        TracePrintf("TWGetNextValidTWServer :Server detected %s.\n", server->name);
        const nw::Connection bindery = NWGETCONNID();
        if (bindery == 0) {
            TracePrintf("TWGetNextValidTWServer :No default connection found\n");
        } else if (ContainsServer(AdvertisedNames(bindery, Advertiser::ProductServer), server->name)) {
            TracePrintf("TWGetNextValidTWServer :Server SAP found.Server rejected %s.\n", server->name);
        } else {
            TracePrintf("TWGetNextValidTWServer :Server found %s.\n", server->name);
            return server->name;
        }
    }
    return std::nullopt;
}

std::optional<std::string> TWGetNextValidTWServer()
{
    return NextUnadvertisedServer(*productWalk);
}

std::optional<std::string> TWGetNextValidTWServer(std::uint16_t& iterator)
{
    const std::vector<AttachedServer> servers = AttachedServers().ValueOr({});
    while (iterator < servers.size()) {
        if (const AttachedServer& server = servers[iterator++]; RunsProduct(server.connection))
            return server.name;
    }
    return std::nullopt;
}

std::optional<AttachedServer> TWGetNextConnection(nw::Connection previous, std::uint16_t wanted)
{
    ConnectionWalk& walk = *directoryWalk;
    if (previous == 0 || !walk.IsUnderWay()) {
        if (!NWDSISCONTEXT()) {
            TracePrintf("TWGetNextConnection :DS is not avaliable.No DS connections possible \n");
            return std::nullopt;
        }
        if (!walk.Start())
            TracePrintf("TWGetNextConnection :NWGetConnectionList is empty.\n");
    }
    while (auto server = walk.Next()) {
        if (Failed(nw::GetConnectionID(server->name), "TWGetNextConnection :NWGetNextConnectionID returned %x \n"))
            break;
        const auto info = ds::GetConnectionInfo(server->connection);
        if (!Failed(info, "TWGetNextConnection :NWDSGetConnectionInfo returned %x %s\n", server->name) &&
            IsWanted(*info, wanted))
            return server;
    }
    return std::nullopt;
}

std::optional<std::string> TWGetCurDSServer()
{
    if (!ds::IsAuthenticated())
        return std::nullopt;
    const auto server = TWGetNextConnection(0, kDirectoryLogins);
    if (!server) {
        TracePrintf("TWGetCurDSServer failure \n");
        return std::nullopt;
    }
    TracePrintf("TWGetCurDSServer success %s \n", server->name);
    return server->name;
}

std::optional<std::string> TWGetCurDSTree()
{
    const auto server = TWGetCurDSServer();
    if (!server)
        return std::nullopt;
    const auto padded = ds::GetTreeName(NWGETSERVERCONNID(*server));
    if (!padded)
        return std::nullopt;
    const std::string tree = UnpadTreeName(*padded);
    TracePrintf("TWGetCurDSTree success %s \n", tree);
    return tree;
}

} // namespace twnet
