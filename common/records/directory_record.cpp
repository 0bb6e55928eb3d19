/*
 * Lists the record's fields by offset once, for both Decode and Encode, and names the keys of its
 * file.
 */
#include "common/records/directory_record.h"

namespace records {
namespace {

constexpr auto kFields = [](auto& fields, auto& directory) {
    fields.Number(0, directory.id);
    // The id takes bytes 0 to 3, and no field covers 4 to 7. This offset must equal the one in
    // kJobId, or the key would index other bytes.
    fields.Number(8, directory.jobId);
    fields.Number(12, directory.destinationHostId);
    fields.Number(16, directory.destinationPathId);
    fields.Number(20, directory.type);
    fields.Number(22, directory.result.word);
    DescribeStamp(fields, 24, directory.started);
    DescribeStamp(fields, 32, directory.ended);
    fields.Number(40, directory.kilobytes);
    fields.Number(44, directory.files);
    fields.Number(48, directory.missedFiles);
    fields.Number(52, directory.sourceHostId);
    fields.Number(56, directory.sourcePathId);
    fields.Number(60, directory.sourceRemarkId);
};

} // namespace

btrieve::Layout DirectoryRecord::FileLayout()
{
    // The order must match the enum Key.
    return {kSize, {IdKey(), SharedKey({kJobId})}};
}

std::optional<DirectoryRecord> DirectoryRecord::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<DirectoryRecord>(bytes, kFields);
}

base::Bytes DirectoryRecord::Encode() const
{
    return base::EncodeRecord(*this, kFields);
}

} // namespace records
