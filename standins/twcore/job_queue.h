#pragma once

// TWCORE's way into a server's job queue. Jobs stay there: the stand-in runs none.

#include "common/jobs/queue_job.h"
#include "platform/netware/connections.h"

namespace twcore {

/// Years since 1900, month, day, hour, minute, second, and the day of the week, which is not used.
using JobDateTime = std::array<std::uint8_t, 7>;

/// Only for the years 1900 to 2155.
JobDateTime ToJobDateTime(const QDateTime& moment);

/// A job record's form of that time: packed as DOS does, and the same on every connection.
/// 0, which means at once, for a time that does not exist or cannot be packed.
std::uint32_t TWSETJOBTIME(nw::Connection connection, const JobDateTime& time);

/// Adds the job to the server's queue. A conversion takes a supervisor. Of its password only a salted hash is kept.
nw::Code TWSUBMITQUEUEJOB(std::string_view server, const jobs::QueueJobRecord& job);

/// What waits in the server's queue, oldest first, with hashes in place of passwords.
nw::Result<std::vector<jobs::QueueJobRecord>> ReadQueuedJobs(std::string_view server);

} // namespace twcore
