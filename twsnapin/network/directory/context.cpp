#include "twsnapin/network/directory/context.h"

#include "platform/netware/directory_session.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/network/per_site.h"

namespace twnet {
namespace {

namespace ds = nw::ds;

/// Empty until the client has been asked.
PerSite<std::optional<bool>> directoryAvailable;

std::optional<std::string> ServerContainer(const ds::Context& context, nw::Connection connection)
{
    const auto server = context.GetServerDN(connection);
    if (Failed(server, "TWNWDSInit :NWDSGetServerDN failed.return %x :\n"))
        return std::nullopt;
    const auto fullName = context.CanonicalizeName(*server);
    if (Failed(fullName, "TWNWDSInit :NWDSCanonicalizeName failed.return %x :\n"))
        return std::nullopt;
    return ContainerOf(*fullName);
}

bool SetUp(ds::Context& context, ContextKind kind, nw::Connection connection)
{
    const auto addFlags = [&](std::uint32_t flags) { return context.SetFlags(context.Flags() | flags); };
    const std::uint32_t typeless = kind == ContextKind::TypelessRoot ? ds::kTypelessNames : 0;
    if (Failed(addFlags(ds::kTranslateStrings | typeless), "TWNWDSInit :NWDSSetContext (Unicode) failed.return %x :\n"))
        return false;
    if (kind == ContextKind::Default)
        return true;

    std::optional<std::string> name(ds::kRoot);
    if (kind == ContextKind::ServerContainer)
        name = ServerContainer(context, connection);
    else if (Failed(addFlags(ds::kCanonicalNames), "TWNWDSInit :NWDSSetContext(ROOT) failed.return %x :\n"))
        return false;
    return name && !Failed(context.SetNameContext(*name), "TWNWDSInit :NWDSSetContext failed.return %x %s:\n", *name);
}

} // namespace

nw::Code InitDSForWinDOS()
{
    if (const nw::Code code = ds::GetNumConnections().Error(); code == nw::kClientFailure)
        return Traced(code, "InitDSForWinDOS  :NWGetNumConnections failed.VLMS are not running ? %x\n");
    return Traced(nw::CallsInit(), "InitDSForWinDOS  :NWCallsInit failed. %x\n");
}

nw::Result<ds::Context> TWNWDSInit(ContextKind kind, nw::Connection connection)
{
    if (const nw::Code code = InitDSForWinDOS(); code.Failed())
        return code;
    auto context = ds::Context::Create();
    if (Failed(context, "TWNWDSInit :NWDSCreateContext failed.\n") || !SetUp(*context, kind, connection))
        return kSetupFailed;
    return context;
}

nw::Code TWIsDSAvailable()
{
    std::optional<bool>& available = *directoryAvailable;
    if (!available) {
        available = false;
        if (ds::GetNumConnections().Error() == nw::kClientFailure)
            return kNotInDirectory;
        const auto context = TWNWDSInit(ContextKind::Root);
        if (Failed(context, "TWIsDSAvailable :TWNWDSInit failed %x\n"))
            return context.Error();
        TracePrintf("TWIsDSAvailable return value : %x DS Init is OK\n", nw::kOk.Bits());
        available = true;
    }
    return *available ? nw::kOk : kNotInDirectory;
}

bool NWDSISCONTEXT()
{
    return TWIsDSAvailable().Ok();
}

std::optional<ds::Context> NWDSGETCONTEXTTEXT(MaybeText nameContext)
{
    auto context = TWNWDSInit(ContextKind::Root);
    if (!context || !nameContext || context->SetNameContext(*nameContext).Failed())
        return std::nullopt;
    return *context;
}

nw::Result<std::string> TWGetCurUserInDS(MaybeText nameContext)
{
    auto context = TWNWDSInit(ContextKind::Root);
    if (Failed(context, "TWGetCurUserInDS :TWNWDSInit failed %x\n"))
        return context.Error();
    if (nameContext) {
        const nw::Code code = context->SetNameContext(*nameContext);
        if (Failed(code, "TWGetCurUserInDS :NWDSSetContext failed %x\n"))
            return code;
    }
    return Traced(context->WhoAmI(), "TWGetCurUserInDS :NWDSWhoAmI failed %x\n");
}

std::optional<std::string> NWDSGETUSERCONTEXT(MaybeText nameContext)
{
    const auto context = NWDSGETCONTEXTTEXT(nameContext);
    if (!context)
        return std::nullopt;
    const auto user = context->WhoAmI();
    return user ? std::optional(*user) : std::nullopt;
}

nw::Code TWIsUserInBinderyContext(nw::Connection connection, std::string_view user)
{
    const auto context = TWNWDSInit(ContextKind::Root, connection);
    if (Failed(context, "TWIsUserInBinderyContext :TWNWDSInit Failed.%x\n"))
        return context.Error();
    const auto container = ds::GetBinderyContext(connection);
    if (Failed(container, "TWIsUserInBinderyContext :NWDSGetBinderyContext Failed.%x\n"))
        return container.Error();
    return base::ToUpper(user).ends_with(base::ToUpper(*container)) ? nw::kOk : kNotInDirectory;
}

} // namespace twnet
