#pragma once

// A job as it travels to a server's queue or into a script. Where its bytes have room for a pointer, the value is
// carried beside them: `Encode` writes 0 there and `Decode` leaves it absent, which is not the same as empty.

#include "common/jobs/job_type.h"
#include "platform/base/record_fields.h"

namespace jobs {

enum class EarlierRelease : std::uint16_t { Release4 = 0, Release5 = 1 };

/// What a conversion job is to convert.
struct ConversionJobParams {
    static constexpr std::size_t kSize = 100;

    EarlierRelease release{};
    std::optional<std::string> scriptPath;
    std::optional<std::string> homeDirectory;
    /// These two only on a directory-services connection, when jobs are converted.
    std::optional<std::string> loginName;
    std::optional<std::string> password;
    bool convertJobs = false;
    bool convertScripts = false;
    bool convertDatabase = false;
    base::SourceBytes source;

    static std::optional<ConversionJobParams> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const ConversionJobParams&) const = default;
};

struct QueueJobRecord {
    static constexpr std::size_t kSize = 292;

    JobType type{};
    bool onHold = false;
    std::uint32_t parameterBlockCount = 0;
    std::optional<ConversionJobParams> conversion; ///< the parameter block of a conversion job
    /// Both in the form that TWSETJOBTIME writes.
    std::uint32_t entryTime = 0;
    std::uint32_t executionTime = 0;
    std::optional<std::string> serverName; ///< whose queue receives the job
    base::SourceBytes source;

    static std::optional<QueueJobRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const QueueJobRecord&) const = default;
};

} // namespace jobs
