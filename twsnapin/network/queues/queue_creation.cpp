#include "twsnapin/network/queues/queue_creation.h"

#include "platform/netware/queues.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"

namespace twnet {
namespace {

namespace ds = nw::ds;

constexpr const char* kQueueDirectory = "SYS:SYSTEM";
/// A pair of mirrored servers, which has no one address.
constexpr int kMirroredSftLevel = 3;

/// The names that a queue in the directory is made from, as far as they are known.
struct DirectoryQueue {
    std::string name;
    std::string className;
    std::string host;
    std::string user;
    /// Empty when there is none.
    std::string queueServer;

    std::vector<ds::AttributeValue> Values() const
    {
        std::vector<ds::AttributeValue> values = {{"Object Class", className},
                                                  {"Host Server", host},
                                                  {"Volume", host},
                                                  {"Queue Directory", kQueueDirectory},
                                                  {"Operator", user},
                                                  {"Server", queueServer},
                                                  {"User", queueServer},
                                                  {"User", user},
                                                  {"Operator", queueServer}};
        std::erase_if(values, [](const auto& each) { return std::get<std::string>(each.value).empty(); });
        return values;
    }
};

/// Lets the queue server log in from the host.
nw::Code AdmitHost(const ds::Context& context, nw::Connection connection, std::string_view queueServer)
{
    const auto information = nw::GetFileServerInformation(connection);
    if (Failed(information, "TWAddQueueToDSCommonCode :NWGetFileServerInformation failed %x\n"))
        return information.Error();
    if (information->sftLevel == kMirroredSftLevel)
        return nw::kOk;
    const auto status = nw::GetConnectionStatus(connection);
    if (Failed(status, "TWAddQueueToDSCommonCode :NWGetConnectionStatus failed %x\n"))
        return status.Error();
    const ds::Change change{ds::ChangeKind::AddValue, "Network Address Restriction", status->address};
    return Traced(Forgiving(nw::kDuplicateValue, context.ModifyObject(queueServer, {change})),
                  "TWAddQueueToDSCommonCode :NWDSModifyObject failed %x\n");
}

nw::Code AddToDirectory(std::string_view server, nw::Connection connection, DirectoryQueue& queue, nw::ObjectId* id)
{
    const bool hasQueueServer = TWDoesDSObjectExistInServerContext(server, kQueueServerName).Error().Ok();
    TracePrintf(hasQueueServer ? "TWAddQueueToDSCommonCode :QServer TW_BACKUP_SERVER exists\n"
                               : "TWAddQueueToDSCommonCode :QServer TW_BACKUP_SERVER does not exist\n");
    const auto context = TWNWDSInit(ContextKind::Root, connection);
    if (Failed(context, "TWAddQueueToDSCommonCode :TWNWDSInit failed %x\n"))
        return context.Error();
    const auto place = TWGetServerContext(*context, server, connection);
    if (Failed(place, "TWAddQueueToDSCommonCode :TWGetServerContext failed %x\n"))
        return place.Error();
    queue.name = place->Complete(queue.name);
    queue.host = place->serverDN;
    queue.queueServer = hasQueueServer ? place->Complete(kQueueServerName) : "";
    const auto user = context->WhoAmI();
    if (Failed(user, "TWAddQueueToDSCommonCode :NWDSWhoAmI failed %x\n"))
        return user.Error();
    queue.user = *user;

    const nw::Code added = Forgiving(nw::kEntryExists, context->AddObject(queue.name, queue.Values()));
    if (Failed(added, "TWAddQueueToDSCommonCode :NWDSAddObject failed %x\n"))
        return added;
    DelayForDSSync();
    if (id) {
        auto found = context->MapNameToID(connection, queue.name);
        if (Failed(found, "TWAddQueueToDSCommonCode :NWDSMapNameToID failed %x\n"))
            found = GetObjectIDAfterDelay(*context, connection, queue.name);
        if (!found)
            return found.Error();
        *id = *found;
    }
    TracePrintf("TWAddQueueToDSCommonCode :Queue %s installed\n", queue.name);
    if (hasQueueServer && base::EqualsIgnoringCase(queue.className, kQueueClass))
        return AdmitHost(*context, connection, queue.queueServer);
    return nw::kOk;
}

nw::Code SetBinderyProperties(nw::Connection connection, const nw::Object& queue, int priority)
{
    constexpr nw::Security kSecurity = nw::kLoggedReadSupervisorWrite;
    nw::Code code = Forgiving(nw::kPropertyExists,
                              nw::CreateProperty(connection, queue, "Q_PRIORITY", nw::PropertyKind::Item, kSecurity));
    if (Failed(code, "TWAddQueueToBindery : NWCreateProperty failed %x\n"))
        return code;
    const base::Bytes digit = {static_cast<std::uint8_t>('0' + priority)};
    code = nw::WritePropertyValue(connection, queue, "Q_PRIORITY", 1, digit);
    if (Failed(code, "TWAddQueueToBindery :NWWritePropertyValue failed %x\n"))
        return code;
    return Traced(nw::ChangePropertySecurity(connection, queue, "Q_DIRECTORY", kSecurity),
                  "TWAddQueueToBindery :NWChangePropertySecurity failed %x\n");
}

} // namespace

nw::Object BinderyQueue(std::string_view name)
{
    return {std::string(name), nw::ObjectType::Queue};
}

nw::Object BinderyQueueServer()
{
    return {std::string(kQueueServerName), nw::ObjectType::QueueServer};
}

nw::Code TWAddQueueToBindery(std::string_view name, std::string_view userName, nw::Connection connection,
                             QueueSetupInfo& info)
{
    const nw::Object queue = BinderyQueue(name);
    const auto id = nw::CreateQueue(connection, queue, kQueueDirectory);
    if (Failed(Forgiving(nw::kObjectExists, id.Error()), "TWAddQueueToBindery :NWCreateQueue failed %x, ObjectName\n"))
        return id.Error();
    info.id = id.ValueOr(info.id);
    if (const nw::Code code = SetBinderyProperties(connection, queue, info.priority); code.Failed())
        return code;

    const auto [servers, users, operators] = kQueueSets;
    const nw::Object queueServer = BinderyQueueServer();
    const nw::Object user{std::string(userName), nw::ObjectType::User};
    const std::pair<std::string_view, nw::Object> members[] = {
        {servers, queueServer}, {users, queueServer}, {users, user}, {operators, queueServer}, {operators, user}};
    for (const auto& [set, member] : members) {
        const nw::Code code = Forgiving(nw::kAlreadyMember, nw::AddObjectToSet(connection, queue, set, member));
        if (Failed(code, "TWAddQueueToBindery :NWAddObjectToSet failed %x\n"))
            return code;
    }
    return nw::kOk;
}

nw::Code TWAddQueueToDSCommonCode(std::string_view server, nw::Connection connection, std::string_view name,
                                  nw::ObjectId* id, std::string_view className)
{
    DirectoryQueue queue{.name = std::string(name), .className = std::string(className)};
    const nw::Code code = AddToDirectory(server, connection, queue, id);
    if (code.Failed()) {
        TracePrintf("TWAddQueueToDSCommonCode failed .ServerName %s\n", server);
        TracePrintf("TWAddQueueToDSCommonCode failed .QueueName %s\n", queue.name);
        TracePrintf("TWAddQueueToDSCommonCode failed .UserName %s\n", queue.user);
        TracePrintf("TWAddQueueToDSCommonCode failed .ClassName %s\n", className);
    }
    return code;
}

nw::Code TWAddPrintQueueToDS(std::string_view server, nw::Connection connection, std::string_view queue,
                             nw::ObjectId* id)
{
    return TWAddQueueToDSCommonCode(server, connection, queue, id, kPrintQueueClass);
}

nw::Code TWAddHalvoranQueueToDS(std::string_view server, nw::Connection connection, std::string_view queue,
                                nw::ObjectId* id)
{
    const bool forPrintServer = TWSetupIsPrintQServerInstalled(server).ValueOr(true);
    return TWAddQueueToDSCommonCode(server, connection, queue, id, forPrintServer ? kPrintQueueClass : kQueueClass);
}

} // namespace twnet
