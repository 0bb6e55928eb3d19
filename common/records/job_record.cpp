/*
 * Translates a job between its members and its 194-byte stored form, through one field list that
 * serves both directions.
 */
#include "common/records/job_record.h"

namespace records {
namespace {

// No field names bytes 8 to 53 or 190 to 193; the comment ends at 90 + 100 = 190.
constexpr auto kFields = [](auto& fields, auto& job) {
    fields.Number(0, job.id);
    fields.Number(4, job.ownerId);
    DescribeStamp(fields, 54, job.started);
    DescribeStamp(fields, 62, job.ended);
    fields.Number(70, job.result.word);
    fields.Number(72, job.type);
    fields.Number(74, job.setNameId);
    fields.Number(78, job.missedNodes);
    fields.Number(82, job.missedVolumes);
    fields.Number(86, job.missedFiles);
    fields.Text(90, 100, job.comment);
};

} // namespace

btrieve::Layout JobRecord::FileLayout()
{
    // With the id as the sole key, finding the jobs of one owner takes a walk through the records.
    return {kSize, {IdKey()}};
}

std::optional<JobRecord> JobRecord::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<JobRecord>(bytes, kFields);
}

base::Bytes JobRecord::Encode() const
{
    return base::EncodeRecord(*this, kFields);
}

} // namespace records
