#pragma once

#include "platform/base/files.h"

#include <QString>

#include <optional>
#include <vector>

namespace dos {

/// mksite makes a site in a directory of its own beside the site's, `.mksite-PID-NAME`, which it holds locked while it
/// works and moves into place as its last step: a site is never seen unfinished where the programs look for it, and
/// mksite removes nothing of the operator's.
inline constexpr std::string_view kSiteInMakingPrefix = ".mksite-";

/// Where the site's directory lies, with the links on its way resolved: its directory is the one that is replaced.
base::HostPath PlaceOfSite(const base::HostPath& site);
/// The directory in which this process makes the site.
base::HostPath SiteInMaking(const base::HostPath& site);
/// What an mksite that was stopped while it made the site left beside it; not the directory of one that is running.
std::vector<base::HostPath> StoppedSitesInMaking(const base::HostPath& site);

/// What a program tells the operator at its start when there is no usable site; empty when there is one.
std::optional<QString> MissingSiteMessage();

} // namespace dos
