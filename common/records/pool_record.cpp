/*
 * Converts a media pool to and from its 126-byte record, and keys it by id and by name.
 */
#include "common/records/pool_record.h"

namespace records {
namespace {

// The fields adjoin without a gap, up to 94 + 32 = 126. Each serial field is one byte longer than
// the 31 digits allowed.
constexpr auto kFields = [](auto& fields, auto& pool) {
    fields.Number(0, pool.id);
    fields.Text(4, 13, pool.name);
    fields.Text(17, 9, pool.setName);
    fields.Number(26, pool.retentionDays);
    fields.Number(28, pool.minimumSave);
    fields.Text(30, 32, pool.serialBase);
    fields.Text(62, 32, pool.nextSerial);
    fields.Text(94, 32, pool.serialRange);
};

} // namespace

btrieve::Layout PoolRecord::FileLayout()
{
    // No two pools can share a name, since this key refuses duplicates.
    return {kSize, {IdKey(), UniqueKey({TextField(4, 13)})}};
}

std::optional<PoolRecord> PoolRecord::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<PoolRecord>(bytes, kFields);
}

base::Bytes PoolRecord::Encode() const
{
    return base::EncodeRecord(*this, kFields);
}

} // namespace records
