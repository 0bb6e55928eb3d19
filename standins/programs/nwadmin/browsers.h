#pragma once

// The dialogs in which the operator chooses something for a snap-in.

#include "standins/snapin_host/registry.h"

namespace nwadmin {

enum class BrowserControl { Context = 201, Items = 202, Path = 203 };

/// Offers the objects of any one container, at first the request's.
nwa::Status BrowseDirectory(const nwa::BrowseRequest& request);
/// Offers what lies on the volumes of the servers in the request's container.
nwa::Status BrowseFiles(const nwa::BrowseRequest& request);

} // namespace nwadmin
