#pragma once

// The areas of the demo site, one file each, in the order in which BuildSite adds them.

#include <string_view>

namespace demo {

/// Servers, trees, users and logins, and the product's home on FS1, FS2 and FS3.
void AddNetwork();

/// Adapters, changers, drives and media on FS1, FS2 and FS3, with their pools, tape records and DECKHUB.CFG.
void AddTapeHardware();
/// What FS1 gets of it, for any server that has the product's home.
void AddTapeLibrary(std::string_view server);

} // namespace demo
