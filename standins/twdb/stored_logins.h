#pragma once

#include <optional>
#include <string>

namespace twdb {

struct StoredLogin {
    std::string user;
    std::string password;
};

/// The name under which whoever is logged in to the server owns stored logins. That of a directory user is the full
/// one ("Admin.Demo"), since other containers may have users of the same name. Empty when it cannot be told.
std::string OwnerNameOn(std::string_view server);

/// The login for the server that TWPASSWD.DB in the directory holds for whoever is logged in to the directory's
/// own server.
std::optional<StoredLogin> TWDBGETLOGININFO(std::string_view databaseDirectory, std::string_view server);

} // namespace twdb
