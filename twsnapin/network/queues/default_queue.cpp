#include "twsnapin/network/queues/default_queue.h"

#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"

namespace twnet {
namespace {

constexpr int kDefaultPriority = 1;

/// What an operation traces when one of the calls of a look-up in the directory fails.
struct LookUpTraces {
    std::string noContext;
    std::string noServerContext;
    std::string notFound;
};

nw::Result<Queue> FindInDirectory(std::string_view server, nw::Connection connection, std::string_view name,
                                  const LookUpTraces& traces)
{
    const auto context = TWNWDSInit(ContextKind::Root, connection);
    if (Failed(context, traces.noContext))
        return context.Error();
    const auto place = TWGetServerContext(*context, server, connection);
    if (Failed(place, traces.noServerContext))
        return place.Error();
    const std::string fullName = place->Complete(name);
    const auto id = context->MapNameToID(connection, fullName);
    if (Failed(id, traces.notFound))
        return id.Error();
    return Queue{fullName, *id};
}

nw::Result<Queue> Find(const std::string& operation, std::string_view server, std::string_view name,
                       const ConnectionInfo& login)
{
    const std::string result = operation + " return %x\n";
    if (login.type == ConnectionType::Directory) {
        const LookUpTraces traces{operation + " :TWNWDSInit Failed.\n", operation + " :TWGetServerContext failed %x\n",
                                  operation + " :NWDSMapNameID  failed %x\n"};
        return Traced(FindInDirectory(server, login.connection, name, traces), result);
    }
    const auto id = nw::GetObjectID(login.connection, BinderyQueue(name));
    if (Failed(id, operation + " :NWGetObjectID failed %x\n"))
        return Traced(id.Error(), result);
    return Queue{std::string(name), *id};
}

nw::Result<std::string> ReadDirectoryAttribute(std::string_view server, nw::Connection connection,
                                               std::string_view name)
{
    const auto context = TWNWDSInit(ContextKind::Root, connection);
    if (Failed(context, "TWGetQueueDirectory :TWNWDSInit failed %x\n"))
        return context.Error();
    const auto place = TWGetServerContext(*context, server, connection);
    if (Failed(place, "TWGetQueueDirectory :TWGetServerContext failed %x\n"))
        return place.Error();
    const auto values = context->ReadTexts(place->Complete(name), "Queue Directory");
    if (Failed(values, "TWGetQueueDirectory :NWDSRead failed %x\n"))
        return values.Error();
    return values->front();
}

} // namespace

std::string BuildQueueName(std::string_view server, ConnectionType type)
{
    return type == ConnectionType::Bindery ? "WQ6_HALV" : base::Format("WQ6_%s", server);
}

nw::Result<Queue> TWGetDefaultQueue(MaybeText server)
{
    TracePrintf("TWGetDefaultQueue entry\n");
    if (!server)
        return kNoServerGiven;
    const auto login = TWGetNWConnInfo(server, AskUser::No);
    if (Failed(login, "TWGetDefaultQueue :TWGetNWConnInfo Failed.%x\n"))
        return login.Error();
    return Traced(TWGetQueueIDCommonCode(*server, BuildQueueName(*server, login->type), *login),
                  "TWGetDefaultQueue :TWSearchForDefaultQueue failed %x\n");
}

nw::Result<Queue> TWGetDefaultQueueDS(std::string_view server, nw::Connection connection, std::string_view name)
{
    const LookUpTraces traces{"TWGetDefaultQueueDS :TWNWDSInit failed %x\n",
                              "TWGetDefaultQueueDS :TWGetServerContext failed %x\n",
                              "TWGetDefaultQueueDS :NWDSMapNameToID failed %x\n"};
    return Traced(FindInDirectory(server, connection, name, traces), "TWGetDefaultQueueDS return %x :\n");
}

nw::Result<Queue> TWGetQueueIDCommonCode(std::string_view server, std::string_view name, const ConnectionInfo& login)
{
    return Find("TWGetQueueIDCommonCode", server, name, login);
}

nw::Result<nw::ObjectId> TWGetQueueID(MaybeText server, std::string_view name)
{
    const auto login = TWGetNWConnInfo(server, AskUser::No);
    if (Failed(login, "TWGetQueueID :TWGetNWConnInfo Failed. %x\n"))
        return login.Error();
    const auto queue = Find("TWGetQueueID", *server, name, *login);
    if (!queue)
        return queue.Error();
    return queue->id;
}

nw::Result<std::string> TWGetQueueDirectory(MaybeText server, std::string_view name)
{
    const auto login = TWGetNWConnInfo(server, AskUser::No);
    if (Failed(login, "TWGetQueueDirectory :TWGetNWConnInfo failed \n"))
        return kNoConnection;
    if (login->type == ConnectionType::Directory)
        return ReadDirectoryAttribute(*server, login->connection, name);
    const auto segment = nw::ReadPropertyValue(login->connection, BinderyQueue(name), "Q_DIRECTORY");
    TracePrintf("TWGetQueueDirectory :ReadPropertyValue failed.Return %x \n", segment.Error().Bits());
    if (!segment)
        return segment.Error();
    return base::RecordReader(*segment).Text(0, nw::kSegmentSize);
}

nw::Result<nw::ObjectId> TWGetDefaultQueueBindery(const ConnectionInfo& login, std::string_view name)
{
    TracePrintf("TWGetDefaultQueueBindery entry\n");
    const nw::Object queue = BinderyQueue(name);
    const auto id = nw::GetObjectID(login.connection, queue);
    if (Failed(id, "TWGetDefaultQueueBindery :NWGetObjectID return %x :\n")) {
        QueueSetupInfo info{.priority = kDefaultPriority};
        const nw::Code code = TWAddQueueToBindery(name, login.user, login.connection, info);
        TracePrintf("TWGetDefaultQueueBindery :TWAddQueueToBindery return %x :\n", code.Bits());
        if (code.Failed())
            return kQueueNotCreated;
        // Without an id the queue was there after all.
        return info.id != 0 ? info.id : nw::GetObjectID(login.connection, queue);
    }
    const nw::Object queueServer = BinderyQueueServer();
    for (const std::string_view set : kQueueSets) {
        if (nw::IsObjectInSet(login.connection, queue, set, queueServer).Failed() &&
            Failed(nw::AddObjectToSet(login.connection, queue, set, queueServer),
                   "TWGetDefaultQueueBindery :NWAddObjectToSet return %x :\n"))
            return kSetupFailed;
    }
    return id;
}

nw::Result<Queue> TWSearchForDefaultQueue(std::string_view server, const ConnectionInfo& login, QueueSetupInfo& info)
{
    const std::string name = BuildQueueName(server, login.type);
    if (login.type != ConnectionType::Directory) {
        const auto id = TWGetDefaultQueueBindery(login, name);
        if (Failed(id, "TWSearchForDefaultQueue :TWGetDefaultQueueBindery return %x :\n"))
            return id.Error();
        return Queue{name, *id};
    }
    auto queue = TWGetDefaultQueueDS(server, login.connection, name);
    if (!Failed(queue, "TWSearchForDefaultQueue :TWGetDefaultQueueDS return %x :\n"))
        return queue;

    // The schema is never changed from here, so without the product's classes a print queue has to do.
    const bool hasClasses = IsServerClassDefined().Ok() && IsQueueClassDefined().Ok();
    info = {.name = name};
    const nw::Code code =
        (hasClasses ? TWAddHalvoranQueueToDS : TWAddPrintQueueToDS)(server, login.connection, name, &info.id);
    TracePrintf("TWSearchForDefaultQueue :TWAddQueue return %x :\n", code.Bits());
    if (code.Failed())
        return code;
    return Queue{name, info.id};
}

} // namespace twnet
