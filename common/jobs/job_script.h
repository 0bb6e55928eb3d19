#pragma once

// A job script: a file that keeps a job for later, behind a header that a file dialog can preview.

#include "common/jobs/queue_job.h"

namespace jobs {

struct JobScriptHeader {
    static constexpr std::size_t kSize = 512;
    static constexpr char kRestrictedEdition = 'F';

    char edition = kRestrictedEdition;
    std::string description;
    JobType type{};
    base::SourceBytes source;

    /// A product built with flag 1 takes only scripts of its own edition; any other takes all.
    bool SuitsProduct(bool hasBuildFlag1) const { return !hasBuildFlag1 || edition == kRestrictedEdition; }

    /// Empty when the bytes are too few or lack the signature.
    static std::optional<JobScriptHeader> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const JobScriptHeader&) const = default;
};

/// The whole file.
struct JobScript {
    JobScriptHeader header;
    QueueJobRecord job;

    static std::optional<JobScript> Decode(base::ByteView file);
    /// The header gets the job's type, so that a preview never disagrees with the job.
    base::Bytes Encode() const;
    bool operator==(const JobScript&) const = default;
};

} // namespace jobs
