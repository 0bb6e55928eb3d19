/*
 * Holds the summary of a job as plain values, together with the size, file name and key number
 * that Table needs to open the job file and search it.
 */
#pragma once

#include "common/jobs/job_type.h"
#include "common/records/date_time.h"
#include "common/records/record.h"
#include "common/records/result.h"

namespace records {

/// One job that the server has run.
struct JobRecord {
    // Table closes a file again if its record length differs from this.
    static constexpr std::size_t kSize = 194;
    static constexpr std::string_view kFileName = "TWJOB.DB";
    enum Key { ById };

    std::uint32_t id = 0;
    ObjectId ownerId = 0;
    Stamp started;
    Stamp ended; ///< without a date while the job runs
    // The low four bits hold the code and the rest a detail: the word 0x73 is code 3, Failed, with
    // detail 7.
    Result result;
    jobs::JobType type{};
    ObjectId setNameId = 0;
    std::uint32_t missedNodes = 0;
    std::uint32_t missedVolumes = 0;
    std::uint32_t missedFiles = 0;
    std::string comment;
    base::SourceBytes source;

    static btrieve::Layout FileLayout();
    static std::optional<JobRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const JobRecord&) const = default;
};

} // namespace records
