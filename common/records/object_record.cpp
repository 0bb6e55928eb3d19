/*
 * Packs a named object into 526 bytes and makes it searchable by id, name and type.
 */
#include "common/records/object_record.h"

namespace records {
namespace {

constexpr auto kFields = [](auto& fields, auto& object) {
    fields.Number(0, object.id);
    fields.Number(4, object.type);
    fields.Number(6, object.hostId);
    fields.Text(10, 516, object.name);
};

} // namespace

btrieve::Layout ObjectRecord::FileLayout()
{
    // The type is two bytes wide, hence the explicit length: the default of 4 would draw the first
    // half of hostId, at 6, into the key.
    return {kSize, {IdKey(), SharedKey({TextField(10, 516)}), SharedKey({IntegerField(4, 2)})}};
}

std::optional<ObjectRecord> ObjectRecord::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<ObjectRecord>(bytes, kFields);
}

base::Bytes ObjectRecord::Encode() const
{
    return base::EncodeRecord(*this, kFields);
}

} // namespace records
