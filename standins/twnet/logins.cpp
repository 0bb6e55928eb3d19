#include "standins/twnet/logins.h"

#include "platform/base/text.h"
#include "platform/netware/directory.h"
#include "platform/netware/directory_session.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/servers/server_scans.h"

namespace twnet {
namespace {

bool CarriesDirectoryLogin(nw::Connection connection)
{
    const nw::ConnectionStatus status = nw::GetConnectionStatus(connection).ValueOr({});
    return status.Has(nw::kDirectoryConnection) && status.Has(nw::kAuthenticated);
}

std::vector<nw::Connection> DirectoryLogins()
{
    std::vector<nw::Connection> connections = nw::GetConnectionList().ValueOr({});
    std::erase_if(connections, std::not_fn(CarriesDirectoryLogin));
    return connections;
}

/// Attaches for the attempt, and detaches again when that fails.
nw::Code Attempt(std::string_view server, const std::function<nw::Code(nw::Connection)>& attempt)
{
    const nw::Attachment attachment = nw::AttachToFileServer(server);
    if (!attachment.IsAttached())
        return attachment.code;
    const nw::Code code = attempt(attachment.connection);
    if (code.Failed() && attachment.IsNew())
        nw::DetachFromFileServer(attachment.connection);
    return code;
}

/// The user's name is looked for beside the server, and then as a full name.
nw::Code LogInByName(nw::Connection connection, const LoginRecord& login)
{
    auto context = nw::ds::Context::Create();
    if (!context)
        return context.Error();
    for (const std::string& container : {nw::ds::GetBinderyContext(connection).ValueOr({}), std::string("[Root]")}) {
        if (context->SetNameContext(container).Failed())
            continue;
        if (const nw::Code code = context->Login(login.user, login.password); code != nw::kNoSuchEntry)
            return code;
    }
    return nw::kNoSuchEntry;
}

nw::Code LogInThroughDirectory(nw::Connection connection, const LoginRecord& login)
{
    const auto tree = nw::ds::GetTreeName(connection);
    if (!tree)
        return tree.Error();
    const std::string earlierTree = nw::ds::GetPreferredTree().ValueOr({});
    nw::Code code = nw::ds::SetPreferredTree(*tree);
    if (code.Ok())
        code = LogInByName(connection, login);
    if (code.Failed()) {
        nw::ds::SetPreferredTree(earlierTree);
        return code;
    }
    return CarriesDirectoryLogin(connection) ? nw::kOk : nw::ds::Authenticate(connection);
}

} // namespace

nw::Code LogInToServer(const LoginRecord& login)
{
    return Attempt(login.server, [&](nw::Connection connection) {
        if (!nw::ds::IsAuthenticated() && LogInThroughDirectory(connection, login).Ok())
            return nw::kOk;
        return nw::LoginToFileServer(connection, base::ToUpper(login.user), login.password);
    });
}

nw::Code LogInToTree(LoginRecord& login)
{
    const std::vector<nw::Connection> earlier = DirectoryLogins();
    for (const std::string& server : TWENUMSERVERSINDSTREE(login.tree).ValueOr({})) {
        const nw::Code code =
            Attempt(server, [&](nw::Connection connection) { return LogInThroughDirectory(connection, login); });
        if (code == nw::kServerUnreachable)
            continue;
        if (code.Ok()) {
            login.server = server;
            std::ranges::for_each(earlier, TWLOGOUTCLEANUP);
        }
        return code;
    }
    return nw::kServerUnreachable;
}

bool TWCHECKLOGINRECORD(const LoginRecord& login)
{
    return Attempt(login.server, nw::ds::Authenticate).Failed();
}

bool NWDOLOGOUT(std::string_view server)
{
    const nw::Connection connection = NWGETSERVERCONNID(server);
    return (CarriesDirectoryLogin(connection) ? nw::ds::Logout() : nw::LogoutFromFileServer(connection)).Ok();
}

bool NWDODSLOGOUT(std::string_view server)
{
    const std::vector<nw::Connection> logins = DirectoryLogins();
    if (!CarriesDirectoryLogin(NWGETSERVERCONNID(server)) || nw::ds::Logout().Failed())
        return false;
    std::ranges::for_each(logins, TWLOGOUTCLEANUP);
    return true;
}

void TWLOGOUTCLEANUP(nw::Connection connection)
{
    if (NWSERVERLOGGEDINBYCONNID(connection) || nw::GetConnectionList().ValueOr({}).size() <= 1)
        return;
    nw::ds::UnlockConnection(connection);
    nw::DetachFromFileServer(connection);
}

} // namespace twnet
