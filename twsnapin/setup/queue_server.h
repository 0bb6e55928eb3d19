#pragma once

// Creating the queue server TW_BACKUP_SERVER, with its password and its rights to the home directory in `info`. What
// is there already counts as done; after a failure, what was made before it stays. Without `QueueServerPassword`
// nothing is made, and the result is kSetupFailed.

#include "twsnapin/network/queues/queue_creation.h"

namespace twnet {

/// Creates it beside the server, and lets it read the server's object. This can take 40 seconds, during which events
/// are dispatched.
nw::Code TWAddQServerToDSCommonCode(std::string_view server, nw::Connection connection, QueueSetupInfo& info,
                                    std::string_view className);
nw::Code AddQueueServerObject(std::string_view server, nw::Connection connection, QueueSetupInfo& info);
nw::Code AddPrintServerObject(std::string_view server, nw::Connection connection, QueueSetupInfo& info);

/// The user, or else whoever is logged in on the connection, becomes a trustee of the home directory too.
nw::Code TWAddQServerToBindery(nw::Connection connection, MaybeText user, const QueueSetupInfo& info);

} // namespace twnet
