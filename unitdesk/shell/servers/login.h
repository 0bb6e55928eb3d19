#pragma once

// Logging in to a file server and out of it, through the bindery or the directory.

#include "unitdesk/shell/servers/server_entry.h"

namespace unitdesk {

/// Asks for a login if there is none. True for a supervisor who is logged in; with `report`, the operator is told
/// why not, and may try twice more. `depth` counts those tries.
bool EnsureServerLogin(CServerEntry& entry, bool report, int depth = 0);

/// Logs out and detaches. The primary connection is refused with a message.
void LogoutServer(CServerEntry& entry);

} // namespace unitdesk
