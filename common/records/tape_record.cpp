/*
 * Converts a tape's identity, dates, usage and whereabouts to and from its stored record, and
 * declares keys for the id, the medium, the serial number and the pool.
 */
#include "common/records/tape_record.h"

namespace records {
namespace {

// One set of counters takes 24 bytes. The current one runs from 102 to 125, the total from 130 to
// 153, just before the erased date at 154; bytes 126 to 129 lie between them.
void DescribeUsage(auto& fields, std::size_t offset, auto& usage)
{
    fields.Number(offset, usage.headerAccesses);
    fields.Number(offset + 4, usage.mediaErrors);
    fields.Number(offset + 8, usage.writeErrors);
    fields.Number(offset + 12, usage.readErrors);
    fields.Number(offset + 16, usage.seconds);
    fields.Number(offset + 20, usage.kilobytesWritten);
}

constexpr auto kFields = [](auto& fields, auto& tape) {
    fields.Number(0, tape.id);
    fields.Text(4, 24, tape.name);
    fields.Number(28, tape.sequence);
    fields.Number(30, tape.mediaId);
    // The serial number may fill all 32 bytes, with no room kept for a terminator.
    fields.UnterminatedText(34, 32, tape.serialNumber);
    fields.Number(66, tape.protocolByte);
    fields.Number(67, tape.formatCode);
    fields.Number(68, tape.mediaType);
    fields.Number(69, tape.densityCode);
    DescribeStamp(fields, 70, tape.firstFormat);
    DescribeStamp(fields, 78, tape.lastFormat);
    DescribeStamp(fields, 86, tape.lastWritten);
    DescribeDate(fields, 94, tape.expires);
    DescribeUsage(fields, 102, tape.current);
    DescribeUsage(fields, 130, tape.total);
    DescribeDate(fields, 154, tape.erased);
    fields.Number(158, tape.poolId);
    DescribeDate(fields, 162, tape.sent);
    fields.Number(166, tape.status);
    fields.Number(167, tape.set);
    fields.Number(168, tape.location);
    fields.Number(170, tape.offSiteLocationId);
};

} // namespace

btrieve::Layout TapeRecord::FileLayout()
{
    // The second key joins name, sequence and media id, so it sorts by name first, and a search by
    // it needs all three. The sequence has length 2 because the media id starts at 30.
    return {kSize,
            {IdKey(), SharedKey({TextField(4, 24), IntegerField(28, 2), IntegerField(30)}),
             SharedKey({TextField(34, 32)}), SharedKey({IntegerField(158)})}};
}

std::optional<TapeRecord> TapeRecord::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<TapeRecord>(bytes, kFields);
}

base::Bytes TapeRecord::Encode() const
{
    return base::EncodeRecord(*this, kFields);
}

} // namespace records
