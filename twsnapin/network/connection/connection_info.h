#pragma once

// What kind of connection the workstation has to a server, and who is logged in on it.

#include "twsnapin/network/types.h"

namespace twnet {

enum class ConnectionType {
    /// Any server whose major version is not 4.
    Bindery = 1,
    Directory = 2,
    /// A version 4 server that is used through its bindery.
    BinderyEmulation = 3,
};

struct ConnectionInfo {
    nw::Connection connection = 0;
    ConnectionType type = ConnectionType::Bindery;
    /// The typed full name for a directory login, else the bindery name. Empty without a login, or when not asked for.
    std::string user;
};

/// Asking for the user can fail where the rest would not.
enum class AskUser : bool { No, Yes };

/// The type that the product wants there: BinderyEmulation when the server is configured for it, however the user has
/// logged in. The answer for the last server is remembered for as long as that login lasts.
nw::Result<ConnectionInfo> TWGetNWConnInfo(MaybeText server, AskUser askUser = AskUser::Yes);
nw::Result<ConnectionInfo> GetConnInfoAndUser(MaybeText server);

/// The type that the connection has: BinderyEmulation after a bindery login, or without directory services, however
/// the server is configured.
nw::Result<ConnectionInfo> TWGetActualConnInfo(MaybeText server, AskUser askUser = AskUser::Yes);

} // namespace twnet
