/*
 * Describes one 64-byte database record as a struct, together with the file name, size and keys
 * that its table needs.
 */
#pragma once

#include "common/records/date_time.h"
#include "common/records/record.h"
#include "common/records/result.h"

namespace records {

/// What one job copied from one directory to another.
struct DirectoryRecord {
    // The last field starts at 60 and takes four bytes, which gives 64.
    static constexpr std::size_t kSize = 64;
    static constexpr std::string_view kFileName = "TWDIR.DB";
    static constexpr btrieve::Field kJobId = IntegerField(8);
    // The values serve as positions in FileLayout's list of keys: 0 for the id, 1 for the job.
    enum Key { ById, ByJob };

    std::uint32_t id = 0;
    std::uint32_t jobId = 0;
    ObjectId destinationHostId = 0;
    ObjectId destinationPathId = 0;
    std::uint16_t type = 0;
    Result result;
    Stamp started;
    Stamp ended;
    std::uint32_t kilobytes = 0;
    std::uint32_t files = 0;
    std::uint32_t missedFiles = 0;
    ObjectId sourceHostId = 0;
    ObjectId sourcePathId = 0;
    ObjectId sourceRemarkId = 0; ///< shown in brackets behind the path
    base::SourceBytes source;

    static btrieve::Layout FileLayout();
    static std::optional<DirectoryRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const DirectoryRecord&) const = default;
};

} // namespace records
