#pragma once

// Creating the product's job queue. What is there already counts as done, so each of these can be repeated; after a
// failure, what was made before it stays.

#include "twsnapin/network/types.h"

namespace twnet {

/// What the set-up of a queue or a queue server works from.
struct QueueSetupInfo {
    /// Filled in by the operation that creates the object.
    nw::ObjectId id = 0;
    int priority = 0;
    std::string name;
    /// "VOLUME:DIRECTORY" on the host server.
    std::optional<std::string> homeDirectory;
};

/// The sets of a bindery queue to which the queue server must belong.
inline constexpr std::array<std::string_view, 3> kQueueSets = {"Q_SERVERS", "Q_USERS", "Q_OPERATORS"};
nw::Object BinderyQueue(std::string_view name);
nw::Object BinderyQueueServer();

/// The queue server must exist. The user becomes a user and an operator of the queue.
nw::Code TWAddQueueToBindery(std::string_view queue, std::string_view user, nw::Connection connection,
                             QueueSetupInfo& info);

/// Creates the queue beside its server, for the current user and, if there is one, the queue server. Asking for the
/// `id` can take 40 seconds, during which events are dispatched.
nw::Code TWAddQueueToDSCommonCode(std::string_view server, nw::Connection connection, std::string_view queue,
                                  nw::ObjectId* id, std::string_view className);
nw::Code TWAddPrintQueueToDS(std::string_view server, nw::Connection connection, std::string_view queue,
                             nw::ObjectId* id);
/// Makes a print queue all the same when the queue server is, or may be, a plain print server.
nw::Code TWAddHalvoranQueueToDS(std::string_view server, nw::Connection connection, std::string_view queue,
                                nw::ObjectId* id);

} // namespace twnet
