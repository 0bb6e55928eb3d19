// The host-server dialog's logins and logouts, and which rows follow them.

#include "platform/netware/directory_session.h"
#include "standins/twdb/stored_logins.h"
#include "standins/twnet/workstation.h"
#include "standins/twutil/twutil.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/directory/context.h"
#include "twsnapin/network/product/product_directories.h"
#include "twsnapin/network/servers/connection_walks.h"
#include "twsnapin/network/servers/server_scans.h"
#include "twstatus/app/host/host_dialog.h"
#include "twstatus/app/main_frame.h"

namespace twstatus {
namespace {

using namespace twnet;
using enum ServerKind;

bool IsConnectionLoggedIn(std::string_view server)
{
    return nw::GetConnectionStatus(NWGETSERVERCONNID(server)).ValueOr({}).Has(nw::kLoggedIn);
}

/// The first product server of the tree that the workstation is logged in to.
std::optional<std::string> FindServerOfTree(std::string_view tree, std::string_view except = {})
{
    std::uint16_t iterator = 0;
    while (auto server = TWGetNextValidTWServer(iterator)) {
        if (*server != except && NWGETDSTREENAMEONSERVER(*server) == tree)
            return server;
    }
    return std::nullopt;
}

/// From the server, or through it from its tree.
bool DoLogout(std::string_view server, ServerKind kind)
{
    if (kind == Tree)
        return NWDODSLOGOUT(server);
    const nw::Connection connection = NWGETSERVERCONNID(server);
    if (!connection)
        return false;
    const bool done = NWDOLOGOUT(server);
    TWLOGOUTCLEANUP(connection);
    return done;
}

} // namespace

void CJSHostDlg::LoginServer()
{
    const auto entry = Selection();
    if (!entry)
        return;
    if (entry->IsLoggedIn())
        return LogoutServer(*entry);
    if (servers_.CountLoggedIn() >= nw::GetMaximumConnections().ValueOr(0))
        return Tell(Text::ConnectionLimit, ui::Box::Stop);

    MakeHostCurrent();
    if (entry->IsServer() && !LogInToServer(entry->name))
        return;
    const std::string server = entry->IsServer() ? entry->name : LogInToTree(entry->name);

    // A login to another tree can cost the connection to the host.
    if (const std::string host = frame_.HostServer(); !NWGETSERVERCONNID(host)) {
        UpdateServerRow(host, ProductServer);
        if (SelectServerByName(server, ProductServer))
            MakeDefaultHost();
    }
    UpdateServerRow(server, ProductServer);
    if (const auto tree = NWGETDSTREENAMEONSERVER(server))
        UpdateServerRow(*tree, Tree);
    SortAgain();
}

LoginRecord CJSHostDlg::ProposedLogin(const std::string& name) const
{
    if (TWIsDSAvailable().Ok()) {
        if (const auto stored = twdb::TWDBGETLOGININFO(NWGETTWDATABASEDIRECTORYBYSERVER(frame_.HostServer()), name))
            return {.user = stored->user, .password = stored->password, .server = name};
    }
    return {.user = LoadName(Text::BinderyAdministrator), .server = name};
}

bool CJSHostDlg::LogInToServer(const std::string& server)
{
    const auto currentTree = TWGetCurDSTree();
    if (currentTree && IsServerInTree(server, *currentTree) && !TWCHECKLOGINRECORD({.server = server}))
        return true;

    LoginRecord login = ProposedLogin(server);
    if (NWISSERVER40(server) && !TWGetCurDSServer())
        login.user = LoadName(Text::TreeAdministrator);
    return twutil::LOGINDLG(this, login);
}

std::string CJSHostDlg::LogInToTree(const std::string& tree)
{
    const auto earlierServer = TWGetCurDSServer();
    const std::string earlierTree = TWGetCurDSTree().value_or("");

    LoginRecord login = ProposedLogin(tree);
    if (login.user.empty())
        login.user = LoadName(Text::TreeAdministrator);
    login.server.clear();
    login.tree = tree;
    const bool done = twutil::NDSLOGINDLG(this, login);
    if (done)
        UpdateServerRow(tree, Tree);

    if (earlierServer && !NWGETSERVERCONNID(*earlierServer)) {
        if (const auto servers = TWENUMSERVERSINDSTREE(earlierTree)) {
            for (const std::string& server : *servers)
                UpdateServerRow(server, ProductServer);
            UpdateServerRow(earlierTree, Tree);
        }
    }
    return done ? login.server : tree;
}

void CJSHostDlg::LogoutServer(const CJSServerEntry& entry)
{
    NWSETCURRENTSERVER(frame_.HostServer());
    if (entry.IsServer() && entry.name == frame_.HostServer())
        return Tell(Text::HostLogout, ui::Box::Stop);

    const auto through = entry.IsServer() ? entry.name : FindServerOfTree(entry.name);
    if (through && !Confirm(Text::AskLogout, *through))
        return;
    if (through && (entry.IsServer() ? LogOutOfServer(*through) : LogOutOfTree(entry.name, *through)))
        SortAgain();
    else
        Tell(Text::LogoutFailed, ui::Box::Information);
}

bool CJSHostDlg::LogOutOfServer(const std::string& server)
{
    const auto tree = NWGETDSTREENAMEONSERVER(server);
    if (tree && FindServerOfTree(*tree, server)) {
        const nw::Connection connection = NWGETSERVERCONNID(server);
        if (!connection)
            return false;
        // The tree's other servers still need the directory login.
        nw::ds::UnlockConnection(connection);
        nw::ds::FreeConnectionSlot(connection);
        UpdateServerRow(server, ProductServer);
        return true;
    }

    if (!DoLogout(server, ProductServer))
        return false;
    UpdateServerRow(server, ProductServer);
    if (tree)
        UpdateServerRow(*tree, Tree);
    return true;
}

bool CJSHostDlg::LogOutOfTree(const std::string& tree, const std::string& through)
{
    if (!DoLogout(through, Tree))
        return false;
    UpdateServerRow(through, ProductServer);
    UpdateServerRow(tree, Tree);
    for (const CJSServerEntry& entry : std::vector(servers_.Entries())) {
        if (entry.IsServer() && entry.IsLoggedIn() && !IsConnectionLoggedIn(entry.name))
            UpdateServerRow(entry.name, ProductServer);
    }
    return true;
}

} // namespace twstatus
