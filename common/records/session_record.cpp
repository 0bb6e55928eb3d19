/*
 * Reads and writes the 72-byte record of a session, and declares the keys that lead from a job or
 * a tape to its sessions.
 */
#include "common/records/session_record.h"

namespace records {
namespace {

// Bytes 12 to 15 have no field. The number takes two bytes, so startBlock follows unaligned at 26.
constexpr auto kFields = [](auto& fields, auto& session) {
    fields.Number(0, session.id);
    fields.Number(4, session.jobId);
    fields.Number(8, session.tapeId);
    fields.Number(16, session.type);
    fields.Number(18, session.method);
    fields.Number(20, session.flags);
    fields.Number(24, session.number);
    fields.Number(26, session.startBlock);
    DescribeStamp(fields, 30, session.started);
    DescribeStamp(fields, 38, session.ended);
    fields.Number(46, session.result.word);
    fields.Number(48, session.kilobytes);
    fields.Number(52, session.files);
    fields.Number(56, session.missedFiles);
    fields.Number(60, session.sourceHostId);
    fields.Number(64, session.sourcePathId);
    fields.Number(68, session.sourceRemarkId);
};

} // namespace

btrieve::Layout SessionRecord::FileLayout()
{
    // Many sessions may share a job or a tape, so both keys allow duplicates; Table::FindAll
    // collects such a group by reading on until the key value changes.
    return {kSize, {IdKey(), SharedKey({kJobId}), SharedKey({kTapeId})}};
}

std::optional<SessionRecord> SessionRecord::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<SessionRecord>(bytes, kFields);
}

base::Bytes SessionRecord::Encode() const
{
    return base::EncodeRecord(*this, kFields);
}

} // namespace records
