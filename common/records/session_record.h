/*
 * Describes a session as plain values that refer by id to their job, their tape and the objects
 * naming their source, along with what Table needs to open and search the session file.
 */
#pragma once

#include "common/records/date_time.h"
#include "common/records/record.h"
#include "common/records/result.h"

namespace records {

/// What one job wrote to one tape from one source.
struct SessionRecord {
    static constexpr std::size_t kSize = 72;
    static constexpr std::string_view kFileName = "TWTPSES.DB";
    // This offset and the next must agree with those given for jobId and tapeId in the field list,
    // as the keys are built from them.
    static constexpr btrieve::Field kJobId = IntegerField(4);
    static constexpr btrieve::Field kTapeId = IntegerField(8);
    // The values are positions in the key list of FileLayout, so a new key goes into both at the
    // same place.
    enum Key { ById, ByJob, ByTape };

    std::uint32_t id = 0;
    std::uint32_t jobId = 0;
    std::uint32_t tapeId = 0;
    std::uint16_t type = 0;
    std::uint16_t method = 0; ///< 0: none
    std::uint32_t flags = 0;
    std::uint16_t number = 0;
    std::uint32_t startBlock = 0;
    Stamp started;
    Stamp ended;
    Result result;
    std::uint32_t kilobytes = 0;
    std::uint32_t files = 0;
    std::uint32_t missedFiles = 0;
    ObjectId sourceHostId = 0;
    ObjectId sourcePathId = 0;
    ObjectId sourceRemarkId = 0; ///< shown in brackets behind the path
    base::SourceBytes source;

    static btrieve::Layout FileLayout();
    static std::optional<SessionRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const SessionRecord&) const = default;
};

} // namespace records
