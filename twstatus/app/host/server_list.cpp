#include "twstatus/app/host/server_list.h"

#include "platform/base/text.h"
#include "standins/twnet/workstation.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/servers/connection_walks.h"
#include "twsnapin/network/servers/server_scans.h"

namespace twstatus {
namespace {

using namespace twnet;

LoginState LoginStateOf(bool loggedIn)
{
    return loggedIn ? LoginState::LoggedIn : LoginState::LoggedOut;
}

LoginState IsServerLoggedIn(std::string_view server)
{
    return LoginStateOf(NWSERVERLOGGEDINBYNAME(server));
}

int GetServerVersion(std::string_view server)
{
    const auto information = nw::GetFileServerInformation(NWGETSERVERCONNID(server));
    return information ? 100 * information->majorVersion + information->minorVersion : 0;
}

ProductState GetProductState(std::string_view server)
{
    const nw::Connection connection = NWGETSERVERCONNID(server);
    if (!connection)
        return ProductState::NotLoggedIn;
    const auto engine = TWGetTarnwellStatus(connection);
    if (!engine)
        return ProductState::Unknown;
    return *engine == EngineState::Running ? ProductState::Running : ProductState::Paused;
}

/// Without its state.
CJSServerEntry ReadServer(std::string_view name)
{
    return {.name = std::string(name), .login = IsServerLoggedIn(name), .version = GetServerVersion(name)};
}

CJSServerEntry TreeEntry(std::string_view name, bool loggedIn)
{
    return {.name = std::string(name),
            .kind = ServerKind::Tree,
            .login = LoginStateOf(loggedIn),
            .version = CJSServerEntry::kDirectoryVersion};
}

auto FindIn(auto& entries, std::string_view name, ServerKind kind) -> decltype(entries.data())
{
    const auto found = std::ranges::find_if(
        entries, [&](const CJSServerEntry& entry) { return entry.kind == kind && entry.name == name; });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

const CJSServerEntry* CJSServerList::Find(std::string_view name, ServerKind kind) const
{
    return FindIn(entries_, name, kind);
}

int CJSServerList::CountWithKnownState() const
{
    return static_cast<int>(std::ranges::count_if(entries_, [](const CJSServerEntry& entry) {
        return entry.IsServer() && entry.state != ProductState::Unknown;
    }));
}

int CJSServerList::CountLoggedIn() const
{
    return static_cast<int>(std::ranges::count_if(
        entries_, [](const CJSServerEntry& entry) { return entry.IsServer() && entry.IsLoggedIn(); }));
}

void CJSServerList::RefreshServerList()
{
    ClearServerList();
    for (auto name = NWFINDFIRSTTWSERVER(); name; name = NWFINDNEXTTWSERVER())
        AddServerEntry(ReadServer(*name));
    for (auto name = NWFINDFIRSTSERVER(); name; name = NWFINDNEXTSERVER())
        SetServerState(*name, NWSERVERLOGGEDINBYNAME(*name) ? GetProductState(*name) : ProductState::NotLoggedIn);
    AddTrees();
}

void CJSServerList::SetServerState(std::string_view name, ProductState state)
{
    if (CJSServerEntry* entry = FindIn(entries_, name, ServerKind::ProductServer))
        entry->state = state;
}

void CJSServerList::AddTrees()
{
    const auto server = TWGetCurDSServer();
    const std::string tree = TWGetCurDSTree().value_or("");
    const bool current = server && IsServerInTree(*server, tree);
    for (auto name = NWFINDFIRSTDSTREE(); name; name = NWFINDNEXTDSTREE()) {
        if (!Find(*name, ServerKind::Tree))
            AddServerEntry(TreeEntry(*name, current && *name == tree));
    }
}

const CJSServerEntry* CJSServerList::UpdateServerEntry(std::string_view name, ServerKind kind)
{
    CJSServerEntry* entry = FindIn(entries_, name, kind);
    if (!entry)
        return nullptr;
    if (kind == ServerKind::Tree) {
        *entry = TreeEntry(name, TWGetCurDSServer() && TWGetCurDSTree() == name);
        return entry;
    }
    *entry = ReadServer(name);
    if (entry->IsLoggedIn())
        entry->state = GetProductState(entry->name);
    else if (TWMATCHSERVERNAME(TWGETDEFAULTNAME(), entry->name))
        entry->state = ProductState::NotLoggedIn;
    return entry;
}

bool SetProductState(std::string_view server, EngineState state)
{
    const nw::Connection connection = NWGETSERVERCONNID(server);
    return connection != 0 && TWSetTarnwellStatus(connection, state).Ok();
}

bool IsServerInTree(std::string_view server, std::string_view tree)
{
    const auto own = NWGETDSTREENAMEONSERVER(server);
    return own && base::EqualsIgnoringCase(*own, tree);
}

} // namespace twstatus
