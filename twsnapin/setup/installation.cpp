#include "twsnapin/setup/installation.h"

#include "twsnapin/network/connection/rights.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/setup/password.h"
#include "twsnapin/setup/queue_server.h"
#include "twsnapin/setup/schema.h"

namespace twnet {
namespace {

bool IsSuperUser(const std::string& operation, MaybeText server, SupervisorOf form)
{
    if (!server)
        return false;
    const auto login = TWGetActualConnInfo(server);
    return !Failed(login, operation + " : TWGetActualConnInfo error %x, Server %s, User is %s\n", *server, "") &&
           isUserSupervisor(*login, form);
}

nw::Code CheckArguments(MaybeText server, MaybeText name, MaybeText home)
{
    if (!server)
        return kNoServerGiven;
    return name && home ? nw::kOk : kMissingArgument;
}

nw::Code SetUpQueue(const std::string& operation, MaybeText server, MaybeText name, MaybeText home, Classes classes)
{
    if (const nw::Code code = CheckArguments(server, name, home); code.Failed())
        return code;
    const auto login = TWGetActualConnInfo(server);
    if (Failed(login, operation + " : TWGetActualConnInfo failed %x\n"))
        return kNoConnection;
    QueueSetupInfo info{.name = std::string(*name), .homeDirectory = std::string(*home)};
    return Traced(TWAddCorrectlyNamedQueue(*server, *login, info, classes),
                  operation + " : TWAddCorrectlyNamedQueue failed %x\n");
}

nw::Code SetUpQueueServer(const std::string& operation, MaybeText server, MaybeText name, MaybeText home,
                          Classes classes)
{
    if (const nw::Code code = CheckArguments(server, name, home); code.Failed())
        return code;
    const auto login = TWGetActualConnInfo(server);
    if (Failed(login, operation + " :TWGetActualConnInfo failed \n"))
        return kNoConnection;
    QueueSetupInfo info{.homeDirectory = std::string(*home)};
    const nw::Code code = TWAddQServerCommonCode(*server, *login, info, classes);
    if (code.Failed()) {
        TracePrintf(operation + " :TWAddQServerCommonCode failed %d, Server %s, Homedir is %s\n", code.Signed(),
                    *server, *home);
    }
    return code;
}

} // namespace

bool TWSetupIsSuperUser(MaybeText server)
{
    return IsSuperUser("TWSetupIsSuperUser", server, SupervisorOf::Server);
}

bool TWSetupIsDSSuperUser(MaybeText server)
{
    return IsSuperUser("TWSetupIsDSSuperUser", server, SupervisorOf::Root);
}

nw::Code TWSetupQueue(MaybeText server, MaybeText name, MaybeText home)
{
    return SetUpQueue("TWSetupQueue", server, name, home, Classes::Product);
}

nw::Code TWSetupPrintQueue(MaybeText server, MaybeText name, MaybeText home)
{
    return SetUpQueue("TWSetupPrintQueue", server, name, home, Classes::Print);
}

nw::Code TWSetupQueueServer(MaybeText server, MaybeText name, MaybeText home)
{
    return SetUpQueueServer("TWSetupQueueServer", server, name, home, Classes::Product);
}

nw::Code TWSetupPrintQueueServer(MaybeText server, MaybeText name, MaybeText home)
{
    return SetUpQueueServer("TWSetupPrintQueueServer", server, name, home, Classes::Print);
}

nw::Result<Queue> TWGetSetupQueue(MaybeText server)
{
    if (!server)
        return kNoServerGiven;
    const auto login = TWGetActualConnInfo(server, AskUser::No);
    if (Failed(login, "TWGetSetupQueue :TWGetActualConnInfo failed \n"))
        return kNoConnection;
    auto queue = TWGetQueueIDCommonCode(*server, BuildQueueName(*server, login->type), *login);
    if (!queue) {
        TracePrintf(
            "TWGetSetupQueue :TWGetQueueIDCommonCode failed %d. This could be OK if queue did not previously exist\n",
            queue.Error().Signed());
    }
    return queue;
}

nw::Code TWAddCorrectlyNamedQueue(std::string_view server, const ConnectionInfo& login, QueueSetupInfo& info,
                                  Classes classes)
{
    const std::string name = BuildQueueName(server, login.type);
    if (login.type != ConnectionType::Directory) {
        return Traced(TWAddQueueToBindery(name, login.user, login.connection, info),
                      "TWAddCorrectlyNamedQueue :TWAddQueueToBindery failed.Return %x\n");
    }
    if (classes == Classes::Print) {
        return Traced(TWAddPrintQueueToDS(server, login.connection, name, &info.id),
                      "TWAddCorrectlyNamedQueue :TWAddPrintQueueToDS failed.Return %x\n");
    }
    const nw::Code defined = IsQueueClassDefined().Ok() ? nw::kOk : TWModifySchemaForQClass();
    if (Failed(defined, "TWAddCorrectlyNamedQueue :TWModifySchemaForQClass failed.Return %x\n"))
        return defined;
    return Traced(TWAddHalvoranQueueToDS(server, login.connection, name, &info.id),
                  "TWAddCorrectlyNamedQueue :TWAddHalvoranQueueToDS failed.Return %x\n");
}

nw::Code TWAddQServerCommonCode(std::string_view server, const ConnectionInfo& login, QueueSetupInfo& info,
                                Classes classes)
{
    info.name = BuildQueueName(server, login.type);
    if (login.type != ConnectionType::Directory)
        return TWAddQServerToBindery(login.connection, login.user, info);
    if (classes == Classes::Print)
        return AddPrintServerObject(server, login.connection, info);

    // Asked here too, so that the schema is not changed for an object that cannot be made.
    if (!QueueServerPassword())
        return kSetupFailed;
    // Whoever may do so also completes a class that lacks its optional attributes.
    if (TWSetupIsDSSuperUser(server))
        TWModifySchemaForQServerClass();
    const nw::Code defined = IsServerClassDefined().Ok() ? nw::kOk : TWModifySchemaForQServerClass();
    if (Failed(defined, "TWModifySchemaForQServerClass failed.Return %x\n"))
        return defined;
    return AddQueueServerObject(server, login.connection, info);
}

} // namespace twnet
