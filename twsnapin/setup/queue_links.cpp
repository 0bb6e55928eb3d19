#include "twsnapin/setup/queue_links.h"

#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/network/queues/default_queue.h"
#include "twsnapin/setup/visit.h"

namespace twnet {
namespace {

namespace ds = nw::ds;

std::string_view HostOf(std::string_view queue)
{
    const std::string_view rest = AfterQueuePrefix(queue);
    return rest.substr(0, rest.find('.'));
}

nw::Result<std::string> FullNameOf(const ds::Context& context, std::string_view queue)
{
    if (queue.find('.') != queue.npos)
        return std::string(queue);
    const std::string_view server = HostOf(queue);
    const Visit host(server);
    if (const nw::Code code = host.Error(); code.Failed()) {
        TracePrintf("TWGetQServerName : NWAttachToFileServer failed.Server %s, Return :%x \n", server, code.Bits());
        return code;
    }
    const auto place = TWGetServerContext(context, server, host.Connection());
    if (Failed(place, "TWGetQServerName :TWGetServerContext failed %x\n"))
        return place.Error();
    return place->Complete(queue);
}

nw::Code Modify(const ds::Context& context, std::string_view object, const ds::Change& change)
{
    return Traced(Forgiving(nw::kNoSuchValue, Forgiving(nw::kDuplicateValue, context.ModifyObject(object, {change}))),
                  "TWLinkQueueServerToQueue :NWDSModifyObject failed %x %s\n", object);
}

} // namespace

std::string_view AfterQueuePrefix(std::string_view queue)
{
    constexpr std::string_view kCommonName = "CN=";
    if (base::StartsWithIgnoringCase(queue, kCommonName))
        queue.remove_prefix(kCommonName.size());
    return queue.substr(std::min(kQueuePrefix.size(), queue.size()));
}

nw::Result<std::string> TWGetQServerName(MaybeText queue)
{
    if (!queue)
        return kMissingArgument;
    const auto context = TWNWDSInit(ContextKind::TypelessRoot);
    if (Failed(context, "TWGetQServerName :TWNWDSInit failed %x\n"))
        return context.Error();
    auto name = FullNameOf(*context, *queue);
    if (!name)
        return name;
    const auto servers = context->ReadTexts(*name, "Server");
    if (Failed(servers, "TWGetQServerName :NWDSRead failed %x\n"))
        return servers.Error();
    return Traced(ds::RemoveAllTypes(servers->front()), "TWGetQServerName :NWDSRemoveAllTypes failed %x\n");
}

nw::Code TWLinkQueueServerToQueue(MaybeText queue, MaybeText queueServer, LinkChange change)
{
    using enum ds::ChangeKind;
    if (!queue || !queueServer)
        return kMissingArgument;
    const auto context = TWNWDSInit(ContextKind::TypelessRoot);
    if (Failed(context, "TWLinkQueueServerToQueue :TWNWDSInit failed %x\n"))
        return context.Error();
    const bool add = change == LinkChange::Add;
    if (const nw::Code code =
            Modify(*context, *queue, {add ? AddValue : ClearValue, "Server", std::string(*queueServer)});
        code.Failed())
        return code;

    const Visit host(HostOf(*queue));
    if (Failed(host.Error(), "TWLinkQueueServerToQueue :NWAttachToFileServer failed %x %s\n", HostOf(*queue)))
        return host.Error();
    const auto status = nw::GetConnectionStatus(host.Connection());
    if (Failed(status, "TWLinkQueueServerToQueue :NWGetConnectionStatus failed %x\n"))
        return status.Error();
    return Modify(*context, *queueServer,
                  {add ? AddValue : RemoveValue, "Network Address Restriction", status->address});
}

} // namespace twnet
