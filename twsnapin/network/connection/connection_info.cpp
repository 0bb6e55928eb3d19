/*
 * Finds out what kind of connection a server has and which user is logged in on it. Both public
 * queries begin with Examine, which reads the connection, the server's version and the connection
 * status. TWGetNWConnInfo then applies the product's configuration and remembers the last login
 * for the site, while TWGetActualConnInfo asks the directory each time and ignores both
 * configuration and memory. The user's name comes from the directory for a directory login and
 * from the connection status otherwise.
 */
#include "twsnapin/network/connection/connection_info.h"

#include "platform/netware/directory_session.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/directory/context.h"
#include "twsnapin/network/per_site.h"
#include "twsnapin/network/product/configuration.h"

namespace twnet {
namespace {

namespace ds = nw::ds;

/// What a server and its connection say of themselves.
struct Examined {
    nw::Connection connection = 0;
    ConnectionType type = ConnectionType::Bindery;
    /// Blank when it cannot be read.
    nw::ConnectionStatus status;
};

/// Tells one login from the next, whichever program of the workstation has made it.
struct Login {
    nw::Connection connection = 0;
    // The connection alone is not enough: a new login on the same connection has to make the
    // remembered answer stale.
    std::int64_t generation = 0;

    bool operator==(const Login&) const = default;
};

struct CachedLogin {
    Login login;
    ConnectionType type = ConnectionType::Bindery;
    bool throughDirectory = false;
    // Empty until a caller asks for the user, since that lookup can fail.
    std::string user;
};

// There is one slot per site, so calls that alternate between two servers work out the answer anew
// each time.
PerSite<std::optional<CachedLogin>> lastLogin;

nw::Result<Examined> Examine(const std::string& operation, std::string_view server, std::string_view notAttached)
{
    const auto connection = nw::GetConnectionID(server);
    if (!connection) {
        TracePrintf(operation + " :Server %s\n", server);
        return Traced(connection.Error(), notAttached, server);
    }
    const auto information = nw::GetFileServerInformation(*connection);
    if (Failed(information, operation + " :NWGetFileServerInformation failed.Return %x Server %s\n", server))
        return information.Error();
    // A failed status is traced but does not end the examination. The blank status that replaces
    // it has no login flag, so callers see a connection without a login.
    const auto status = Traced(nw::GetConnectionStatus(*connection),
                               operation + " :NWGetConnectionStatus failed.Return %x Server %s\n", server);
    // Equality, not a minimum: major version 3 and major version 5 both give Bindery.
    const bool hasDirectory = information->majorVersion == kDirectoryVersion;
    return Examined{*connection, hasDirectory ? ConnectionType::Directory : ConnectionType::Bindery,
                    status.ValueOr({})};
}

enum class LoginKind { None, Bindery, Directory };

// None covers both a failed call and a connection that is not authenticated. The directory flag is
// looked at only after that.
LoginKind AskDirectory(const std::string& operation, std::string_view server, nw::Connection connection)
{
    const auto info = ds::GetConnectionInfo(connection);
    if (Failed(info, operation + " :NWDSGetConnectionInfo failed.Return %x Server %s\n", server) ||
        (*info & ds::kInfoAuthenticated) == 0)
        return LoginKind::None;
    return *info & ds::kInfoDirectory ? LoginKind::Directory : LoginKind::Bindery;
}

CachedLogin Describe(std::string_view server, const Login& login, ConnectionType type)
{
    if (type != ConnectionType::Directory)
        return {login, type};
    const bool throughDirectory =
        NWDSISCONTEXT() && AskDirectory("TWGetNWConnInfo", server, login.connection) == LoginKind::Directory;
    // The configuration outranks the way of logging in. throughDirectory stays false here, so the
    // name is later taken from the connection status.
    if (TWCONFIGURATION2(server, ConfigurationItem::BinderyEmulation))
        return {login, ConnectionType::BinderyEmulation};
    return {login, type, throughDirectory};
}

} // namespace

nw::Result<ConnectionInfo> TWGetNWConnInfo(MaybeText server, AskUser askUser)
{
    if (!server)
        return kMissingArgument;
    const auto found =
        Examine("TWGetNWConnInfo", *server, "TWGetNWConnInfo :NWGetConnectionID failed.Return %x ,Server %s\n");
    if (!found)
        return found.Error();
    // Without a login the function returns before touching the remembered one, with the type by
    // version alone and no user.
    if (!found->status.Has(nw::kLoggedIn))
        return ConnectionInfo{found->connection, found->type};

    std::optional<CachedLogin>& cached = *lastLogin;
    // An unreadable generation counts as 0, which leaves the connection to tell logins apart.
    const Login login{found->connection, nw::GetLoginGeneration().ValueOr(0)};
    if (!cached || cached->login != login)
        cached = Describe(*server, login, found->type);
    if (askUser == AskUser::No)
        return ConnectionInfo{found->connection, cached->type};
    // The name is fetched once per login. A failure returns before anything is stored, so the type
    // stays remembered and the next call tries the name again.
    if (cached->user.empty()) {
        const auto user = cached->throughDirectory ? TWGetCurUserInDS(ds::kRoot) : found->status.user;
        if (Failed(user, "TWGetNWConnInfo : TWGetCurUserInDS failed %x Server %s\n", *server))
            return user.Error();
        cached->user = *user;
    }
    return ConnectionInfo{found->connection, cached->type, cached->user};
}

nw::Result<ConnectionInfo> GetConnInfoAndUser(MaybeText server)
{
    return TWGetNWConnInfo(server, AskUser::Yes);
}

nw::Result<ConnectionInfo> TWGetActualConnInfo(MaybeText server, AskUser askUser)
{
    if (!server)
        return kMissingArgument;
    const auto found =
        Examine("TWGetActualConnInfo", *server, "TWGetActualConnInfo :NWGetConnectionID failed.Return %x Server %s\n");
    if (!found)
        return found.Error();
    // This starts with the name from the status, which stands unless a directory login replaces it
    // below.
    ConnectionInfo info{found->connection, found->type, askUser == AskUser::Yes ? found->status.user : ""};
    if (info.type != ConnectionType::Directory)
        return info;

    // No directory context is treated like a bindery login. LoginKind::None changes nothing: the
    // type remains Directory and the user stays as the status gave it.
    const auto login =
        NWDSISCONTEXT() ? AskDirectory("TWGetActualConnInfo", *server, info.connection) : LoginKind::Bindery;
    if (login == LoginKind::Bindery)
        info.type = ConnectionType::BinderyEmulation;
    if (login == LoginKind::Directory && askUser == AskUser::Yes) {
        const auto user = TWGetCurUserInDS(ds::kRoot);
        if (Failed(user, "TWGetActualConnInfo : TWGetCurUserInDS failed %x Server %s\n", *server))
            return user.Error();
        info.user = *user;
    }
    return info;
}

} // namespace twnet
