/*
 * Defines the three kinds of record in a status file as plain values with conversions to and from
 * bytes. Encode gives the body of a record alone, without the header that stands before it in the
 * file.
 */
#pragma once

// What a job's status file says. Times are texts: "03/15/24 22:00:05".

#include "common/jobs/job_type.h"
#include "platform/base/record_fields.h"

namespace twdlgs5 {

struct JobStatusRecord {
    // The size of the encoded form, not of the struct, whose texts have any length in memory.
    static constexpr std::size_t kSize = 128;

    std::uint32_t jobId = 0;
    /// The server that the job worked on; empty when that is the one which holds the file.
    std::string realServer;
    std::string startTime;
    std::string finishTime;
    jobs::JobType type = jobs::JobType::ServerBackup;
    std::uint32_t targetsRequired = 0;
    std::uint32_t targetsProcessed = 0;
    std::uint32_t errors = 0;
    std::uint32_t warnings = 0;
    base::SourceBytes source;

    static std::optional<JobStatusRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const JobStatusRecord&) const = default;
};

// Files may hold values beyond the named ones.
enum class SessionResult : std::uint16_t { None, Completed, Cancelled, Failed, Incomplete };
// Shares the numbers 1 to 4 with CompareResult: the odd ones are for verifying, the even ones for
// comparing. A value of one enumeration has no name in the other, except for None.
enum class VerifyResult : std::uint16_t { None = 0, Completed = 1, Failed = 3 };
enum class CompareResult : std::uint16_t { None = 0, Completed = 2, Failed = 4 };
enum class MessageKind : std::uint16_t { Plain = 1, Warning = 2, Error = 3 };

struct JobSessionRecord {
    static constexpr std::size_t kSize = 142;

    std::string nodeName;
    std::uint32_t number = 0;
    std::string startTime;
    std::string finishTime;
    std::uint32_t filesProcessed = 0;
    std::uint32_t kilobytesProcessed = 0;
    std::uint32_t filesMissed = 0;
    std::uint32_t errors = 0;
    std::uint32_t warnings = 0;
    SessionResult result = SessionResult::Completed;
    VerifyResult verify = VerifyResult::None;
    CompareResult compare = CompareResult::None;
    base::SourceBytes source;

    static std::optional<JobSessionRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const JobSessionRecord&) const = default;
};

// Has no kSize, since its length follows the text: from 9 bytes for an empty one to 8 + 1023 + 1 =
// 1032, which is also the longest record that the reader accepts.
struct JobMessageRecord {
    static constexpr std::size_t kTextOffset = 8;
    static constexpr std::size_t kLongestText = 1023;

    MessageKind kind = MessageKind::Plain;
    std::int16_t number = 0;
    std::string text;

    static std::optional<JobMessageRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const JobMessageRecord&) const = default;
};

} // namespace twdlgs5
