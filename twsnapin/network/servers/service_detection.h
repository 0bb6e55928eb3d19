#pragma once

// Finds product servers that neither advertise nor are logged in to, by their queues in directory trees. The library's
// INI file says whether and where to look. All callers share one search.

#include "twsnapin/network/types.h"

namespace twnet {

inline constexpr std::string_view kDetectionSection = "TW-Service-Detection";

/// The next server that has a queue. Without a directory login this attaches to a server of each configured tree and
/// makes that tree the preferred one, until the search has run to its end or is restarted.
std::optional<std::string> TWDETECTDSSERVICEINTREE();
/// The next of those to which the workstation is not logged in.
std::optional<std::string> TWGETNEXTTWSERVICEINDSTREE();
void RestartServiceDetection();

} // namespace twnet
