#pragma once

// Finding the product's job queue of a server, in the directory or in the bindery.

#include "twsnapin/network/connection/connection_info.h"
#include "twsnapin/network/queues/queue_creation.h"

namespace twnet {

inline constexpr std::string_view kQueuePrefix = "WQ6_";

/// "WQ6_HALV" for the type Bindery, else the prefix and the server's name.
std::string BuildQueueName(std::string_view server, ConnectionType type);

struct Queue {
    /// The full name in the directory.
    std::string name;
    nw::ObjectId id = 0;
};

// These only look. In the directory a name without "CN=" is looked for beside the server.
nw::Result<Queue> TWGetDefaultQueue(MaybeText server);
nw::Result<Queue> TWGetDefaultQueueDS(std::string_view server, nw::Connection connection, std::string_view name);
nw::Result<Queue> TWGetQueueIDCommonCode(std::string_view server, std::string_view name, const ConnectionInfo& login);
nw::Result<nw::ObjectId> TWGetQueueID(MaybeText server, std::string_view name);
/// Where the queue keeps its jobs ("SYS:SYSTEM"). Fails with kNoConnection when the connection cannot be examined.
nw::Result<std::string> TWGetQueueDirectory(MaybeText server, std::string_view name);

/// Creates the queue when it is missing (else kQueueNotCreated), and sees to it that the queue server may serve and
/// use it (else kSetupFailed).
nw::Result<nw::ObjectId> TWGetDefaultQueueBindery(const ConnectionInfo& login, std::string_view name);
/// Finds the server's queue or creates it. One that it creates in the directory comes with its short name, and is
/// described in `info` too.
nw::Result<Queue> TWSearchForDefaultQueue(std::string_view server, const ConnectionInfo& login, QueueSetupInfo& info);

} // namespace twnet
