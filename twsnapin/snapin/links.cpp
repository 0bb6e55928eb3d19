#include "twsnapin/snapin/links.h"

#include "platform/netware/volumes.h"
#include "twsnapin/network/connection/rights.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/setup/queue_links.h"
#include "twsnapin/setup/visit.h"
#include "twsnapin/snapin/container.h"
#include "twsnapin/snapin/messages.h"

namespace twsnapin {
namespace {

using twnet::Failed;
using twnet::StringList;

StringList Without(StringList list, const StringList& others)
{
    std::erase_if(list, [&](const auto& entry) { return twnet::FINDSTRINGINSTRINGLIST(others, entry) != 0; });
    return list;
}

void AddControlledDirectories(std::string_view server, nw::Connection connection, nw::ObjectId object,
                              StringList& directories)
{
    const auto volumes =
        twnet::Traced(nw::GetVolumeNames(connection), "Enum Vol : NWGetFileServerInformation failed ,%x\n");
    for (const std::string& volume : volumes.ValueOr({})) {
        const auto trustees = twnet::Traced(nw::ScanObjectTrusteePaths(connection, object, volume),
                                            "Enum Vol : NWScanDirecoryForTrustees2 failed ,%x\n");
        for (const nw::Trustee& trustee : trustees.ValueOr({})) {
            if (trustee.rights & nw::kRightAccessControl)
                directories.push_back(base::Format("%s/%s", server, trustee.path));
        }
    }
}

void ChangeQueues(const StringList& queues, std::string_view queueServer, twnet::LinkChange change, Text failure)
{
    for (const std::string& queue : queues) {
        const nw::Code code = twnet::TWLinkQueueServerToQueue(queue, queueServer, change);
        if (Failed(code, "TWLinkQueueServer :Failed to remove queue server for queue  error %x\n"))
            ShowSnapinError(failure, code.Bits());
    }
}

void ChangeDirectories(const StringList& directories, twnet::TrusteeChange change, Text failure, std::string_view trace)
{
    for (const std::string& entry : directories) {
        const auto directory = SplitServerPath(entry);
        if (!directory)
            continue;
        const nw::Code code = twnet::TWSetQServerRightsToTarnwellHomeDir(directory->server, directory->path, change);
        if (Failed(code, trace))
            ShowSnapinError(failure, code.Bits());
    }
}

} // namespace

std::optional<ServerPath> SplitServerPath(std::string_view text)
{
    const std::size_t slash = text.find('/');
    if (slash == text.npos)
        return std::nullopt;
    return ServerPath{std::string(text.substr(0, slash)), std::string(text.substr(slash + 1))};
}

StringList ServicedQueues(std::string_view queueServer, std::string_view context)
{
    const bool typed = context.find('=') != context.npos;
    StringList queues;
    for (const std::string& name : ObjectsIn(context, twnet::kQueueClass)) {
        const std::string queue = base::Format(typed ? "CN=%s%s" : "%s%s", name, context);
        if (const auto server = twnet::TWGetQServerName(queue); server && *server == queueServer)
            queues.push_back(queue);
    }
    return queues;
}

StringList TrusteeDirectories(std::string_view queueServer, std::string_view context)
{
    StringList directories;
    for (const std::string& server : ObjectsIn(context, kFileServerClass)) {
        const twnet::Visit visit(server);
        if (Failed(visit.Error(), "enum Vol : NWAttachToFileServer failed ,%x\n"))
            continue;
        const auto id = twnet::TWGetDSObjectID(server, queueServer);
        if (Failed(id, "TWGetDSObjectID failed ."))
            break;
        AddControlledDirectories(server, visit.Connection(), *id, directories);
    }
    return directories;
}

void ApplyQueueServerDetails()
{
    const std::string queueServer = State().objectName;
    const PageState page = std::exchange(State().page, {});
    if (!page.edited)
        return;
    const Links& before = page.atStart;
    const Links& after = *page.edited;
    ChangeQueues(Without(before.queues, after.queues), queueServer, twnet::LinkChange::Remove, Text::UnlinkFailed);
    ChangeQueues(Without(after.queues, before.queues), queueServer, twnet::LinkChange::Add, Text::LinkFailed);
    ChangeDirectories(Without(before.directories, after.directories), twnet::TrusteeChange::Remove,
                      Text::RemoveRightsFailed,
                      "TWSetQServerRightsToTarnwellHomeDir :Failed to remove home dir for queue server error %x\n");
    ChangeDirectories(
        Without(after.directories, before.directories), twnet::TrusteeChange::Add, Text::AddRightsFailed,
        "TWSetQServerRightsToTarnwellHomeDir :Failed to add trustee to homedir for queue server error %x\n");
}

} // namespace twsnapin
