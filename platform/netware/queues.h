#pragma once

// Job queues. A queue is an object of the bindery or of the directory; its jobs are reached by its id either way.

#include "platform/netware/bindery.h"

namespace nw {

struct QueueJob {
    std::string description;
    std::uint16_t type = 0;
    /// When the job is to run; invalid for at once.
    QDateTime targetTime;
    /// What only the submitter and the queue's server understand.
    base::Bytes clientRecord;
    base::Bytes content;

    // Filled in by the server.
    std::uint32_t number = 0;
    ObjectId owner = 0;
    QDateTime entryTime;
};

/// Makes a bindery queue with the item "Q_DIRECTORY" and the sets "Q_SERVERS", "Q_USERS" and "Q_OPERATORS".
Result<ObjectId> CreateQueue(Connection connection, const Object& queue, std::string_view directory);
Code DestroyQueue(Connection connection, ObjectId queue);

/// For supervisors and the queue's users and operators. Gives the job's number.
Result<std::uint32_t> SubmitQueueJob(Connection connection, ObjectId queue, const QueueJob& job);
Result<std::vector<QueueJob>> GetQueueJobs(Connection connection, ObjectId queue);
/// For supervisors, the queue's operators and the job's owner.
Code RemoveQueueJob(Connection connection, ObjectId queue, std::uint32_t number);

} // namespace nw
