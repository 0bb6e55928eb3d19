/*
 * Converts a tape drive's description and counters to and from an 86-byte record whose file has
 * the id as its only key.
 */
#include "common/records/tape_drive_record.h"

namespace records {
namespace {

// Every byte has a field, so a new one needs a larger kSize. The four single bytes at 52 to 55 are
// followed by a two-byte count at 56, and the last date ends at 82 + 4 = 86.
constexpr auto kFields = [](auto& fields, auto& drive) {
    fields.Number(0, drive.id);
    fields.Number(4, drive.type);
    fields.Text(8, 10, drive.vendor);
    fields.Text(18, 18, drive.product);
    fields.Text(36, 8, drive.revision);
    fields.Text(44, 8, drive.previousRevision);
    fields.Number(52, drive.complianceCode);
    fields.Number(53, drive.board);
    fields.Number(54, drive.scsiId);
    fields.Number(55, drive.lun);
    fields.Number(56, drive.headCleanCount);
    DescribeDate(fields, 58, drive.lastHeadClean);
    fields.Number(62, drive.usageSeconds);
    fields.Number(66, drive.blockSize);
    fields.Number(70, drive.kilobytesWritten);
    fields.Number(74, drive.mediaErrors);
    fields.Number(78, drive.writeErrors);
    DescribeDate(fields, 82, drive.removed);
};

} // namespace

btrieve::Layout TapeDriveRecord::FileLayout()
{
    return {kSize, {IdKey()}};
}

std::optional<TapeDriveRecord> TapeDriveRecord::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<TapeDriveRecord>(bytes, kFields);
}

base::Bytes TapeDriveRecord::Encode() const
{
    return base::EncodeRecord(*this, kFields);
}

} // namespace records
