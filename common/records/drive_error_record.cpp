/*
 * Converts one drive error entry to and from its 102-byte image; Decode and Encode share one field
 * list, so a changed offset applies to reading and writing alike.
 */
#include "common/records/drive_error_record.h"

namespace records {
namespace {

// Bytes 27 to 35, 38 to 41 and 66 to 101 belong to no field here.
constexpr auto kFields = [](auto& fields, auto& entry) {
    fields.Number(0, entry.id);
    fields.Number(4, entry.driveId);
    fields.Number(8, entry.tapeId);
    fields.Number(12, entry.entryNumber);
    fields.Number(14, entry.errorCode);
    DescribeStamp(fields, 18, entry.occurred);
    fields.Number(26, entry.senseKeyByte);
    fields.Number(36, entry.additionalSenseCode);
    fields.Number(37, entry.additionalSenseQualifier);
    fields.Number(42, entry.driveUsageSeconds);
    fields.Number(46, entry.mediaErrors);
    fields.Number(50, entry.softReadErrors);
    fields.Number(54, entry.softWriteErrors);
    fields.Number(58, entry.tapeUsageSeconds);
    fields.Number(62, entry.kilobytesWritten);
};

} // namespace

btrieve::Layout DriveErrorRecord::FileLayout()
{
    // Table uses a Key value as the index into this list, so the order must stay that of the enum:
    // id, drive, tape.
    return {kSize, {IdKey(), SharedKey({kDriveId}), SharedKey({kTapeId})}};
}

std::optional<DriveErrorRecord> DriveErrorRecord::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<DriveErrorRecord>(bytes, kFields);
}

base::Bytes DriveErrorRecord::Encode() const
{
    return base::EncodeRecord(*this, kFields);
}

} // namespace records
