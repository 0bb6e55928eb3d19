#pragma once

#include <optional>
#include <string>

namespace twdb {

struct StoredLogin {
    std::string user;
    std::string password;
};

/// The login for the server that TWPASSWD.DB in the directory holds for whoever is logged in to the directory's
/// own server. Owners go by their names without a context.
std::optional<StoredLogin> TWDBGETLOGININFO(std::string_view databaseDirectory, std::string_view server);

} // namespace twdb
