#include "twsnapin/setup/queue_server.h"

#include "platform/netware/volumes.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/setup/password.h"

namespace twnet {
namespace {

namespace ds = nw::ds;

/// All but the supervisory right.
constexpr nw::FileRights kHomeRights = 255;

/// What is known by the time that a creation in the directory fails.
struct Names {
    std::string queueServer{kQueueServerName};
    std::string user;
};

nw::Code AddToDirectory(std::string_view server, nw::Connection connection, QueueSetupInfo& info,
                        std::string_view className, Names& names)
{
    const auto password = QueueServerPassword();
    if (!password)
        return kSetupFailed;
    const auto context = TWNWDSInit(ContextKind::Root, connection);
    if (Failed(context, "TWAddQServerToDSCommonCode :TWNWDSInit failed %x\n"))
        return context.Error();
    const auto place = TWGetServerContext(*context, server, connection);
    if (Failed(place, "TWAddQServerToDSCommonCode :TWGetServerContext failed %x\n"))
        return place.Error();
    const std::string name = place->Complete(kQueueServerName);
    const auto user = context->WhoAmI();
    names = {name, user.ValueOr("")};
    if (Failed(user, "TWAddQServerToDSCommonCode :NWDSWhoAmI failed %x\n"))
        return user.Error();

    const std::vector<ds::AttributeValue> values = {
        {"Object Class", std::string(className)}, {"Operator", *user}, {"User", *user}};
    nw::Code code = Forgiving(nw::kEntryExists, context->AddObject(name, values));
    if (Failed(code, "TWAddQServerToDSCommonCode :NWDSAddObject failed %x\n"))
        return code;
    code = context->GenerateObjectKeyPair(name, *password);
    if (Failed(code, "TWAddQServerToDSCommonCode :NWDSGenerateObjectKeyPair failed %x\n"))
        return code;
    DelayForDSSync();

    const ds::Change mayRead{ds::ChangeKind::AddValue, "ACL",
                             ds::Acl{std::string(ds::kAllAttributesRights), name, ds::kAttributeRead}};
    code = Forgiving(nw::kDuplicateValue, context->ModifyObject(place->Complete(server), {mayRead}));
    if (Failed(code, "TWAddQServerToDSCommonCode :NWDSModifyObject failed %x\n"))
        return code;

    auto id = context->MapNameToID(connection, name);
    if (Failed(id, "TWAddQServerToDSCommonCode :NWDSMapNameToID failed %x\n"))
        id = GetObjectIDAfterDelay(*context, connection, name);
    if (!id)
        return id.Error();
    info.id = *id;
    return Traced(nw::AddTrusteeToDirectory(connection, *info.homeDirectory, *id, kHomeRights),
                  "TWAddQServerToDSCommonCode :NWAddTrusteeToDirectory failed %x\n");
}

bool AddBinderyProperties(nw::Connection connection, const nw::Object& object)
{
    const auto create = [&](std::string_view property, nw::PropertyKind kind, nw::Security security) {
        return !Failed(Forgiving(nw::kPropertyExists, nw::CreateProperty(connection, object, property, kind, security)),
                       "TWAddQServerToBindery : NWCreateProperty failed.Return :%x \n");
    };
    // A balance of 0, then the most negative credit limit, which stands for none. Both have their high byte first.
    const base::Bytes unlimitedCredit = {0, 0, 0, 0, 0x80, 0, 0, 0};
    return create("SECURITY_EQUALS", nw::PropertyKind::Set, nw::kObjectReadSupervisorWrite) &&
           create("IDENTIFICATION", nw::PropertyKind::Item, nw::kLoggedReadSupervisorWrite) &&
           create("ACCOUNT_BALANCE", nw::PropertyKind::Item, nw::kObjectReadSupervisorWrite) &&
           !Failed(nw::WritePropertyValue(connection, object, "ACCOUNT_BALANCE", 1, unlimitedCredit),
                   "TWAddQServerToBindery : NWWritePropertyValue failed.Return :%x \n");
}

nw::Result<std::string> UserOn(nw::Connection connection)
{
    if (nw::GetConnectionNumber(connection).ValueOr(0) == 0)
        return std::string();
    const auto status = nw::GetConnectionStatus(connection);
    if (Failed(status, "TWAddQServerToBindery :NWGetConnnectionInformation failed.Return :%x \n"))
        return status.Error();
    return status->user;
}

nw::Code MakeUserTrustee(nw::Connection connection, MaybeText user, std::string_view home)
{
    const auto name = user ? std::string(*user) : UserOn(connection);
    if (!name)
        return name.Error();
    const auto id = nw::GetObjectID(connection, {*name, nw::ObjectType::User});
    if (Failed(id, "TWAddQServerToBindery :NWGetObjectID failed.Return :%x \n"))
        return id.Error();
    return Traced(nw::AddTrusteeToDirectory(connection, home, *id, kHomeRights),
                  "TWAddQServerToBindery :NWAddTrusteeeToDirectory failed.Return :%x \n");
}

} // namespace

nw::Code TWAddQServerToDSCommonCode(std::string_view server, nw::Connection connection, QueueSetupInfo& info,
                                    std::string_view className)
{
    if (!info.homeDirectory)
        return kMissingArgument;
    Names names;
    const nw::Code code = AddToDirectory(server, connection, info, className, names);
    if (code.Failed()) {
        TracePrintf("TWAddQServerToDSCommonCode : Failed to install TW_BACKUP_SERVER ,ServerName %s\n", server);
        TracePrintf("TWAddQServerToDSCommonCode : Failed to install TW_BACKUP_SERVER ,Q ServerName %s\n",
                    names.queueServer);
        TracePrintf("TWAddQServerToDSCommonCode : Failed to install TW_BACKUP_SERVER ,UserName %s\n", names.user);
        TracePrintf("TWAddQServerToDSCommonCode : Failed to install TW_BACKUP_SERVER ,ClassName %s\n", className);
    }
    return code;
}

nw::Code AddQueueServerObject(std::string_view server, nw::Connection connection, QueueSetupInfo& info)
{
    return TWAddQServerToDSCommonCode(server, connection, info, kQueueServerClass);
}

nw::Code AddPrintServerObject(std::string_view server, nw::Connection connection, QueueSetupInfo& info)
{
    return TWAddQServerToDSCommonCode(server, connection, info, kPrintServerClass);
}

nw::Code TWAddQServerToBindery(nw::Connection connection, MaybeText user, const QueueSetupInfo& info)
{
    if (!info.homeDirectory)
        return kMissingArgument;
    const auto password = QueueServerPassword();
    if (!password)
        return kSetupFailed;

    const nw::Object object = BinderyQueueServer();
    nw::Code code = Forgiving(nw::kObjectExists, nw::CreateObject(connection, object, nw::kLoggedReadSupervisorWrite));
    if (Failed(code, "TWAddQServerToBindery : NWCreateObject failed.Return :%x, Object Name %s\n", object.name))
        return code;
    code = Forgiving(nw::kPasswordNotUnique, nw::ChangeObjectPassword(connection, object, "", *password));
    if (Failed(code, "TWAddQServerToBindery : NWChangeObjectPassword failed.Return :%x \n") ||
        !AddBinderyProperties(connection, object))
        return kSetupFailed;
    const auto id = nw::GetObjectID(connection, object);
    if (Failed(id, "TWAddQServerToBindery : NWGetObjectID failed.Return :%x \n"))
        return kSetupFailed;
    code = nw::AddTrusteeToDirectory(connection, *info.homeDirectory, *id, kHomeRights);
    if (Failed(code, "TWAddQServerToBindery : NWAddTrusteeeToDirectory failed.Return :%x \n"))
        return code;
    return MakeUserTrustee(connection, user, *info.homeDirectory);
}

} // namespace twnet
