#include "twsnapin/network/servers/enum_server.h"

#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/servers/advertisements.h"

namespace twnet {
namespace {

std::optional<std::string> NextName(nw::Connection connection, std::uint32_t flags, EnumIterator& iterator)
{
    if (flags & kUnadvertisedProductServers)
        return NextUnadvertisedServer(iterator.walk);
    const auto kind = flags & kAdvertisedProductServers ? Advertiser::ProductServer : Advertiser::FileServer;
    const auto advertisement = NextAdvertisement(connection, kind, iterator.position);
    return advertisement ? std::optional(advertisement->name) : std::nullopt;
}

} // namespace

nw::Result<Enumeration> EnumServer(const EnumRequest& request, EnumIterator* iterator)
{
    const nw::Connection connection = ConnectionOrDefault(request.server);
    if (connection == 0) {
        TracePrintf("EnumServer :NWGetConnectionID failure \n");
        return kNoConnection;
    }
    if (!request.countOnly && !request.room)
        return kNoBuffer;
    if (!request.countOnly && *request.room < kEnumHeaderSize)
        return kNoRoom;

    const bool oneAtATime = iterator && !request.countOnly;
    const bool withNames = request.countOnly || !request.omitNames;
    EnumIterator whole;
    Enumeration found;
    while (const auto name = NextName(connection, request.flags, oneAtATime ? *iterator : whole)) {
        ++found.count;
        found.bytes += kEnumHeaderSize + (withNames ? name->size() + 1 : 0);
        if (request.countOnly)
            continue;
        if (found.bytes > *request.room)
            return kNoRoom;
        found.entries.push_back({withNames ? *name : "", request.flags});
        if (oneAtATime)
            return found;
    }
    if (oneAtATime)
        return kNoMoreEntries;
    return found;
}

} // namespace twnet
