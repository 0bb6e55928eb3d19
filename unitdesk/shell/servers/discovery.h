#pragma once

// Finds out which file servers there are, what each is, and how the workstation stands with it.

#include "platform/netware/directory.h"
#include "unitdesk/shell/servers/server_entry.h"

namespace unitdesk {

/// Rebuilds the map from the default connection's bindery. Without such a connection nothing changes.
void ScanServers(ServerMap& map);

// An unknown type is found first; with `attach`, by attaching if need be.
bool IsDirectoryServer(CServerEntry& entry, bool attach);
bool IsBinderyServer(CServerEntry& entry, bool attach);

// With `force`, the kinds are found anew first.
bool IsTapeServer(CServerEntry& entry, bool force);
bool IsJukeboxServer(CServerEntry& entry, bool force);

/// The file servers that the workstation is logged in to and on which a tape server runs. Fails with
/// nw::kInsufficientSpace when a server's state could not be read because nothing could be written, as on a full disk.
nw::Result<std::vector<std::string>> RunningTapeServers();

/// Reads the three flags and the user. True for a supervisor who is logged in.
bool RefreshServerState(CServerEntry& entry);
/// The same without the test for supervisor rights, whose flag is cleared. True when logged in.
bool CheckServerState(CServerEntry& entry);

/// Whether the workstation is logged in to the directory; that user becomes the entry's.
bool DirectoryUser(CServerEntry& entry);
bool HasSupervisorEntryRight(nw::Connection connection, const CServerEntry& entry);

/// A context that gives out full names and reads others relative to `nameContext`.
std::optional<nw::ds::Context> CreateContext(std::string_view nameContext = nw::ds::kRoot);

/// The connections whose directory information has all these bits.
std::vector<nw::Connection> ConnectionsWith(std::uint8_t infoBits);

} // namespace unitdesk
