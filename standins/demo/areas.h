#pragma once

// The areas of the demo site, one file each, in the order in which BuildSite adds them.

namespace demo {

/// Servers, trees, users and logins, and the product's home on FS1, FS2 and FS3.
void AddNetwork();

} // namespace demo
