#pragma once

// What the queue server's page shows and changes: the queues that it services, and the directories that it controls.

#include "twsnapin/snapin/state.h"

namespace twsnapin {

struct ServerPath {
    std::string server;
    /// "VOLUME:DIRECTORY"
    std::string path;
};

/// Empty for a text without a slash.
std::optional<ServerPath> SplitServerPath(std::string_view text);

// Both look only at the queues and the servers of the context, which has a leading dot.
twnet::StringList ServicedQueues(std::string_view queueServer, std::string_view context);
twnet::StringList TrusteeDirectories(std::string_view queueServer, std::string_view context);

/// Makes the changes of the applied page, reporting each that fails, and forgets the page.
void ApplyQueueServerDetails();

} // namespace twsnapin
