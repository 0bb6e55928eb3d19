#pragma once

// File servers, product servers and trees, one at a time, from the bindery of the named server or else of the default
// connection. All callers share one scan of each kind: a first call restarts it, and it need not be closed.
// Tree names are padded with blanks to 31 characters.

#include "twsnapin/network/types.h"

namespace twnet {

/// With "NoTwSAPOnNetwork" set, an empty bindery gives the connection's own server.
std::optional<std::string> NWFINDFIRSTSERVER(MaybeText server = {});
std::optional<std::string> NWFINDNEXTSERVER(MaybeText server = {});

/// Those that advertise, then those logged in to that do not, then those found through directory trees.
std::optional<std::string> NWFINDFIRSTTWSERVER(MaybeText server = {});
std::optional<std::string> NWFINDNEXTTWSERVER(MaybeText server = {});

/// A tree comes once for each of its servers.
std::optional<std::string> NWFINDFIRSTDSTREE(MaybeText server = {});
std::optional<std::string> NWFINDNEXTDSTREE(MaybeText server = {});

/// The file servers that advertise the tree, whose name must be padded. Fails with kNoMoreEntries on a network without
/// trees or servers. It leaves the shared scans where they are.
nw::Result<StringList> TWENUMSERVERSINDSTREE(std::string_view tree);
/// Attaches for the question if need be, and then detaches again.
std::optional<std::string> NWGETDSTREENAMEONSERVER(std::string_view server);

/// Whether the library's INI file says that advertisements do not travel on this network.
bool IsNetworkWithoutAdvertisements();

} // namespace twnet
