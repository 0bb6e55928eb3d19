#include "twsnapin/network/servers/server_lists.h"

#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/product/product.h"
#include "twsnapin/network/servers/advertisements.h"
#include "twsnapin/network/servers/engine_state.h"
#include "twsnapin/network/servers/enum_server.h"
#include "twsnapin/network/servers/server_scans.h"
#include "twsnapin/network/servers/service_detection.h"

namespace twnet {
namespace {

constexpr int kOldestVersion = 2;
constexpr std::size_t kWorkRoom = 1024;
/// How much of each of the five prefix keys counts.
constexpr std::size_t kPrefixLengths[] = {7, 9, 9, 9, 15};

std::optional<StringList> AttachedNames(auto isWanted)
{
    const auto servers = AttachedServers();
    if (!servers)
        return std::nullopt;
    StringList names;
    for (const AttachedServer& server : *servers) {
        if (isWanted(server.connection))
            names.push_back(server.name);
    }
    return names;
}

StringList ConfiguredPrefixes()
{
    StringList prefixes;
    for (int number = 1; const std::size_t length : kPrefixLengths) {
        const std::string key = base::Format("%s%d", "NoTwSAP-Search", number++);
        EXPANDSTRINGLIST(prefixes, TWGETTWINISTRING(kDetectionSection, key).substr(0, length));
    }
    return prefixes;
}

} // namespace

StringList NWSERVERLIST(nw::Connection connection)
{
    const StringList names = AdvertisedNames(connection, Advertiser::FileServer);
    return names.empty() ? NWSERVERCONNECTIONLIST().value_or(names) : names;
}

StringList NWEXPANDSERVERLIST(MaybeText server)
{
    return NWSERVERLIST(ConnectionOrDefault(server));
}

int NWSERVERCOUNT(MaybeText server)
{
    return GETCOUNTFROMSTRINGLIST(NWEXPANDSERVERLIST(server));
}

std::optional<StringList> NWSERVERCONNECTIONLIST()
{
    return AttachedNames([](nw::Connection) { return true; });
}

std::optional<StringList> NWSERVERLOGGEDLIST()
{
    return AttachedNames(NWSERVERLOGGEDINBYCONNID);
}

std::optional<StringList> NWEXPANDSERVERLOGGEDLIST()
{
    return AttachedNames(
        [](nw::Connection each) { return NWSERVERLOGGEDINBYCONNID(each) && MajorVersion(each) >= kOldestVersion; });
}

bool NWVALIDSERVER(std::string_view server)
{
    return NWSERVERLOGGEDINBYNAME(server) ||
           nw::GetObjectID(NWGETCONNID(), {std::string(server), nw::ObjectType::FileServer});
}

StringList NWEXPANDTWSERVERLIST(StringList list)
{
    // The first name is not compared with what the caller has.
    if (const auto first = NWFINDFIRSTTWSERVER()) {
        list.push_back(*first);
        while (const auto name = NWFINDNEXTTWSERVER()) {
            if (!ContainsServer(list, *name))
                list.push_back(*name);
        }
    }
    if (!IsNetworkWithoutAdvertisements())
        return list;
    const StringList prefixes = ConfiguredPrefixes();
    for (auto name = NWFINDFIRSTSERVER(); name; name = NWFINDNEXTSERVER()) {
        if (std::ranges::any_of(prefixes, [&](const auto& each) { return base::StartsWithIgnoringCase(*name, each); }))
            list.push_back(*name);
    }
    return list;
}

int NWTWSERVERCOUNT()
{
    const auto advertised = EnumServer({.flags = kAdvertisedProductServers, .countOnly = true});
    if (!advertised)
        return 0;
    const auto others = EnumServer({.flags = kUnadvertisedProductServers, .countOnly = true});
    return static_cast<int>(advertised->count + others.ValueOr({}).count);
}

StringList NWTWSERVERLOGGEDLIST()
{
    StringList names;
    for (const std::uint32_t flags : {kAdvertisedProductServers, kUnadvertisedProductServers}) {
        EnumIterator iterator;
        while (const auto found = EnumServer({.flags = flags, .room = kWorkRoom}, &iterator)) {
            if (const std::string& name = found->entries.front().name; NWSERVERLOGGEDINBYNAME(name))
                names.push_back(name);
        }
    }
    return names;
}

std::optional<StringList> NWEXPANDTWSERVERLOGGEDLIST()
{
    return AttachedNames(
        [](nw::Connection each) { return NWSERVERLOGGEDINBYCONNID(each) && TWGetTarnwellStatus(each); });
}

std::optional<std::string> NWGETLOGGEDTARNWELLSERVER(std::string* lastExamined)
{
    const auto servers = AttachedServers();
    if (Failed(servers, "NWGetLoggedTarnwellServer : connection list is empty\n"))
        return std::nullopt;
    for (const auto& [connection, name] : *servers) {
        if (lastExamined)
            *lastExamined = name;
        if (!NWSERVERLOGGEDINBYCONNID(connection)) {
            TracePrintf("NWGetLoggedTarnwellServer : Not logged into server %s\n", name);
        } else if (!TWGetTarnwellStatus(connection)) {
            TracePrintf("NWGetLoggedTarnwellServer : Not running Tarnwell on %s\n", name);
        } else {
            TracePrintf("NWGetLoggedTarnwellServer : Server is running Tarnwell %s\n", name);
            return name;
        }
    }
    return std::nullopt;
}

bool NWTWSERVERBYMAINCONNID(nw::Connection main, std::string_view server)
{
    return NWISTWSERVER(server) || ContainsServer(AdvertisedNames(main, Advertiser::ProductServer), server);
}

bool NWTWSERVERBYMAINNAME(std::string_view main, std::string_view server)
{
    return NWTWSERVERBYMAINCONNID(NWGETSERVERCONNID(main), server);
}

} // namespace twnet
