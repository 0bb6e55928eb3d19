#pragma once

// What the job status window finds in a server's product home: the jobs' files, and its own options.

#include "standins/twdlgs5/twdlgs5.h"
#include "twstatus/app/jobs/job_rows.h"

#include <limits>
#include <optional>

namespace twstatus {

/// The server's jobs that have both files and a readable record. Pairs whose status file was last written more than
/// `deletePeriod` whole days ago are deleted on the way, and so is an index whose status file is gone. Failures are
/// only traced.
std::vector<JobIndexEntry> ListServerJobs(const std::string& server, int deletePeriod);
/// A period by which no job expires.
inline constexpr int kNoExpiry = std::numeric_limits<int>::max();

/// Section "JobStatus" of the host server's TWCONFIG.INI.
struct JobOptions {
    int viewConfig = twdlgs5::kViewAll;
    /// Nothing while the file holds a value that is no whole number of days, or cannot be read. No job expires then.
    std::optional<int> deletePeriod = 7;
    /// The file is there but cannot be read, so that the others are the defaults.
    bool unreadable = false;

    bool operator==(const JobOptions&) const = default;
};

JobOptions ReadJobOptions(std::string_view host);
/// Writes the values that differ from those before: all of them, or with an error none.
std::error_code WriteJobOptions(std::string_view host, const JobOptions& before, const JobOptions& after);

} // namespace twstatus
