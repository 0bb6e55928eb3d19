#pragma once

// The mail directory of this station's user.

#include <optional>
#include <string>
#include <string_view>

namespace twnet {

/// "FS1/SYS:MAIL\1a0003", by the user's object id. Empty when nobody is logged in to the server.
std::optional<std::string> NWGETNETWORKMAILDIRECTORY(std::string_view server);
/// The same, but for the local pseudo-server what the product INI says, which may be an empty text.
std::optional<std::string> NWGETMAILDIRECTORY(std::string_view server);

} // namespace twnet
