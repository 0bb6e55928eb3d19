#pragma once

// Logging in and out on behalf of the product's dialogs. A login that fails leaves the connections as they were.

#include "platform/netware/connections.h"

namespace twnet {

/// What a login dialog starts with, and what it was answered.
struct LoginRecord {
    std::string user;
    std::string password;
    std::string server;
    /// Only for a login to a tree.
    std::string tree;
};

/// Logs in to the record's server: through the directory when the server's tree knows the user and the workstation
/// has no directory login yet, else through the bindery.
nw::Code LogInToServer(const LoginRecord& login);
/// Logs in to the record's tree, which ends the login to any other, and notes the server through which it went.
nw::Code LogInToTree(LoginRecord& login);

/// Whether the operator must be asked to log in to the record's server. That is not so when the workstation's
/// directory login can be extended to it, which this does.
bool TWCHECKLOGINRECORD(const LoginRecord& login);

// These answer whether the logout was done. A server that carries the directory login takes that with it.
bool NWDOLOGOUT(std::string_view server);
bool NWDODSLOGOUT(std::string_view server);
/// Gives up a connection on which nobody is logged in any more, unless it is the workstation's last.
void TWLOGOUTCLEANUP(nw::Connection connection);

} // namespace twnet
