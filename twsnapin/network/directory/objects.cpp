#include "twsnapin/network/directory/objects.h"

#include "platform/dos/profile.h"
#include "platform/netware/schema.h"
#include "twsnapin/network/connection/connection_info.h"
#include "twsnapin/network/delay.h"
#include "twsnapin/network/diagnostics.h"

namespace twnet {
namespace {

namespace ds = nw::ds;

constexpr std::string_view kCommonName = "CN=";
constexpr std::chrono::seconds kLookUpDelay(20);

/// A server that is attached, and a context in which to look beside it.
struct Host {
    nw::Connection connection;
    ds::Context context;
    ServerContext place;

    nw::Result<nw::ObjectId> Find(std::string_view operation, std::string_view fullName) const
    {
        const auto id = context.MapNameToID(connection, fullName);
        if (!id)
            TracePrintf("%s: NWDSMapNameToID failed.Return :%x ObjName %s\n", operation, id.Error().Bits(), fullName);
        return id;
    }
};

nw::Result<Host> OpenHost(std::string_view operation, std::string_view server, ContextKind kind)
{
    const auto failure = [&](std::string_view call, nw::Code code) {
        TracePrintf("%s: %s failed.Return :%x Server %s\n", operation, call, code.Bits(), server);
        return code;
    };
    const nw::Attachment attachment = nw::AttachToFileServer(server);
    if (!attachment.IsAttached())
        return failure("NWAttachToFileServer", attachment.code);
    const auto context = TWNWDSInit(kind, attachment.connection);
    if (!context)
        return failure("TWNWDSInit", context.Error());
    const auto place = TWGetServerContext(*context, server, attachment.connection);
    if (!place)
        return failure("TWGetServerContext", place.Error());
    return Host{attachment.connection, *context, *place};
}

} // namespace

nw::Code IsSchemaModifiedForClass(std::string_view className)
{
    const auto context = TWNWDSInit(ContextKind::Root);
    if (Failed(context, "IsSchemaModifiedForClass :TWNWDSInit failed %x\n"))
        return context.Error();
    return Traced(ds::ReadClassDef(className).Error(), "IsSchemaModifiedForClass :NWDSReadClassDef failed %x %s\n",
                  className);
}

nw::Code IsQueueClassDefined()
{
    return IsSchemaModifiedForClass(kQueueClass);
}

nw::Code IsServerClassDefined()
{
    return IsSchemaModifiedForClass(kQueueServerClass);
}

std::string ContainerOf(std::string_view fullName)
{
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        if (fullName[i] == '\\')
            ++i;
        else if (fullName[i] == '.')
            return std::string(fullName.substr(i + 1));
    }
    return std::string(ds::kRoot);
}

std::string ServerContext::Complete(std::string_view name) const
{
    return name.find(kCommonName) == name.npos ? base::Format("CN=%s%s", name, context) : std::string(name);
}

nw::Result<ServerContext> TWGetServerContext(const ds::Context& context, std::string_view server,
                                             nw::Connection connection)
{
    const auto name = context.GetServerDN(connection);
    if (Failed(name, "TWGetServerContext :NWDSGetServerDN failed %x\n"))
        return name.Error();
    const auto after = [&](std::size_t length) { return name->substr(std::min(length, name->size())); };
    // Asking for the type, not for the server's name, keeps a server called "CN" apart from a typeless name.
    if (base::StartsWithIgnoringCase(*name, kCommonName))
        return ServerContext{*name, after(kCommonName.size() + server.size())};
    const auto container = ds::RemoveAllTypes(after(server.size() + 1));
    if (Failed(container, "TWGetServerContext :NWDSRemoveAllTypes failed %x\n"))
        return container.Error();
    return ServerContext{*name, container->starts_with('.') ? *container : '.' + *container};
}

nw::Result<std::string> TWDoesDSObjectExistInServerContext(std::string_view server, std::string_view name)
{
    constexpr std::string_view kOperation = "TWDoesDSObjectExistInServerContext";
    const auto host = OpenHost(kOperation, server, ContextKind::Root);
    if (!host)
        return host.Error();
    if (const auto id = host->Find(kOperation, host->place.Complete(name)); !id)
        return id.Error();
    const std::string& context = host->place.context;
    return context.substr(context.starts_with('.') ? 1 : 0);
}

nw::Result<nw::ObjectId> TWGetDSObjectID(std::string_view server, std::string_view name)
{
    constexpr std::string_view kOperation = "TWGetDSObjectID";
    const auto host = OpenHost(kOperation, server, ContextKind::TypelessRoot);
    if (!host)
        return host.Error();
    return host->Find(kOperation, name.find('.') == name.npos ? host->place.Complete(name) : std::string(name));
}

nw::Result<bool> TWSetupIsPrintQServerInstalled(MaybeText server)
{
    if (!server)
        return kNotInDirectory;
    const auto info = TWGetActualConnInfo(server, AskUser::No);
    if (!info) {
        TracePrintf("TWSetupIsPrintQServerInstalled :TWGetNWConnInfo failed .Error %x\n",
                    static_cast<std::uint8_t>(info.Error().Bits()));
        return info.Error();
    }
    if (info->type != ConnectionType::Directory)
        return kNotInDirectory;

    const auto host = OpenHost("TWSetupIsPrintQServerInstalled", *server, ContextKind::Root);
    if (!host)
        return false;
    const auto classes = host->context.ReadTexts(host->place.Complete(kQueueServerName), "Object Class");
    if (Failed(classes, "TWSetupIsPrintQServerInstalled :NWDSRead failed %x\n"))
        return false;
    const bool installed = base::EqualsIgnoringCase(classes->front(), kPrintServerClass);
    TracePrintf(installed ? "TWSetupIsPrintQServerInstalled :Print Queue Class object is installed\n"
                          : "TWSetupIsPrintQServerInstalled :Print Queue Class object is NOT installed\n");
    return installed;
}

void DelayForDSSync()
{
    const int delay = dos::Profile("trace.ini").GetInt("DSSync", "Delay", 0);
    TracePrintf("DelayForDSSync : Starting delay loop for %d milliseconds \n", delay);
    DelayWithMessages(base::Milliseconds(delay));
}

nw::Result<nw::ObjectId> GetObjectIDAfterDelay(const ds::Context& context, nw::Connection connection,
                                               std::string_view name)
{
    TracePrintf("GetObjectIDAfterDelay : Starting 20 Seconds delay \n");
    DelayWithMessages(kLookUpDelay);
    const auto id = context.MapNameToID(connection, name);
    if (!Failed(id, "GetObjectIDAfterDelay : NWDSMapNameToID failed %x, ObjectName %s\n", name))
        return id;
    TracePrintf("GetObjectIDAfterDelay : Starting Another 20 Seconds delay \n");
    DelayWithMessages(kLookUpDelay);
    return Traced(context.MapNameToID(connection, name),
                  "GetObjectIDAfterDelay : NWDSMapNameToID failed again %x, ObjectName %s\n", name);
}

} // namespace twnet
