#include "twsnapin/setup/removal.h"

#include "platform/netware/queues.h"
#include "platform/netware/schema.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/network/queues/queue_creation.h"

namespace twnet {
namespace {

namespace ds = nw::ds;

/// Whether removing a class has failed for a reason that leaves the object's removal a success.
bool IsExcused(nw::Code code)
{
    return code == nw::kNoAccess || code == nw::kClassInUse || code == nw::kNoSuchClass;
}

nw::Code DeleteBinderyQueue(nw::Connection connection, std::string_view name)
{
    const auto id = nw::GetObjectID(connection, BinderyQueue(name));
    if (Failed(id, "TWDeleteQueueCommonCode :NWGetObjectID failed .Queue does not exist\n"))
        return Forgiving(nw::kNoSuchObject, id.Error());
    return Traced(nw::DestroyQueue(connection, *id), "TWDeleteQueueCommonCode :NWDestroyQueue FAILED.Return :%x \n");
}

nw::Code DeleteBinderyQueueServer(nw::Connection connection)
{
    const auto id = nw::GetObjectID(connection, BinderyQueueServer());
    if (Failed(id, "TWDeleteQServerCommonCode :NWGetObjectID failed .TW_BACKUP_SERVER does not exist\n"))
        return Forgiving(nw::kNoSuchObject, id.Error());
    return Traced(nw::DeleteObject(connection, BinderyQueueServer()),
                  "TWDeleteQServerCommonCode :NWDeleteObject FAILED for TW_BACKUP_SERVER : %x\n");
}

} // namespace

nw::Code TWDeleteQueue(MaybeText server, MaybeText name)
{
    if (!server)
        return kNoServerGiven;
    if (!name)
        return kNoQueueName;
    const auto login = TWGetActualConnInfo(server, AskUser::No);
    if (Failed(login, "TWDeleteQueue :TWGetActualConnInfo failed \n"))
        return kNoConnection;
    const nw::Code code = TWDeleteQueueCommonCode(*name, *login);
    if (code.Failed())
        TracePrintf("TWDeleteQueue : TWDeleteQueueCommonCode failed %d\n", code.Signed());
    return code;
}

nw::Code TWDeleteQueueServer(MaybeText server)
{
    if (!server)
        return kNoServerGiven;
    const auto login = TWGetActualConnInfo(server, AskUser::No);
    if (Failed(login, "TWDeleteQueueServer :TWGetActualConnInfo failed \n"))
        return kNoConnection;
    const nw::Code code = TWDeleteQServerCommonCode(*server, *login);
    if (code.Failed())
        TracePrintf("TWDeleteQueueServer :TWDeleteQServerCommonCode failed %d\n", code.Signed());
    return code;
}

nw::Code TWDeleteQueueCommonCode(std::string_view name, const ConnectionInfo& login)
{
    if (login.type != ConnectionType::Directory)
        return DeleteBinderyQueue(login.connection, name);
    const auto context = TWNWDSInit(ContextKind::Root);
    if (Failed(context, "TWDeleteQueueCommonCode :TWNWDSInit failed %x\n"))
        return kSetupFailed;
    nw::Code code = Forgiving(nw::kNoSuchEntry, context->RemoveObject(name));
    if (Failed(code, "TWDeleteQueueCommonCode :NWDSRemoveObject failed %x\n"))
        return code;

    code = ds::RemoveClassDef(kQueueClass);
    if (IsExcused(code)) {
        TracePrintf("TWDeleteQueueCommonCode :NWDSRemoveClassDef failed %x\n", code.Bits());
        return nw::kOk;
    }
    TracePrintf("TWDeleteQueueCommonCode :NWDSRemoveClassDef failed (Halvoran Queue)%x\n", code.Bits());
    return code;
}

nw::Code TWDeleteQServerCommonCode(std::string_view server, const ConnectionInfo& login)
{
    if (login.type != ConnectionType::Directory)
        return DeleteBinderyQueueServer(login.connection);
    const auto context = TWNWDSInit(ContextKind::Root, login.connection);
    if (Failed(context, "TWDeleteQServerCommonCode :TWNWDSInit failed %x\n"))
        return context.Error();
    const auto place = TWGetServerContext(*context, server, login.connection);
    if (Failed(place, "TWDeleteQServerCommonCode :TWGetServerContext failed %x\n"))
        return place.Error();
    nw::Code code = Forgiving(nw::kNoSuchEntry, context->RemoveObject(place->Complete(kQueueServerName)));
    if (Failed(code, "TWDeleteQServerCommonCode :NWDSRemoveObject failed %x\n"))
        return code;

    code = ds::RemoveClassDef(kQueueServerClass);
    TracePrintf("TWDeleteQServerCommonCode :NWDSRemoveClassDef failed (Halvoran Server) %x\n", code.Bits());
    return IsExcused(code) ? nw::kOk : code;
}

} // namespace twnet
