#pragma once

// How the stand-in decides: supervisors have every right and other users none, but for what is stored here.

#include "platform/netware/connections.h"

namespace twdlgs2 {

/// For the site builder. Throws sql::Error.
void StoreRight(std::string_view server, nw::ObjectId user, int right, bool granted);

/// Whether the user logged in on the connection has the numbered right on its server; false on any failure.
bool HasRight(nw::Connection connection, int right);

} // namespace twdlgs2
