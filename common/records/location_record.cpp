/*
 * Stores a location as an id and fixed-width texts that fill all 578 bytes, with one helper laying
 * out both the location's address and the sender's.
 */
#include "common/records/location_record.h"

namespace records {
namespace {

// An address takes 136 + 30 = 166 bytes. The first runs from 106 to senderCompany at 272, the
// second from 332 to the comment at 498. A wider field here would make both overlap what follows
// them.
void DescribeAddress(auto& fields, std::size_t offset, auto& address)
{
    fields.Text(offset, 20, address.phoneNumber);
    fields.Text(offset + 20, 50, address.street);
    fields.Text(offset + 70, 30, address.city);
    fields.Text(offset + 100, 20, address.state);
    fields.Text(offset + 120, 16, address.zipCode);
    fields.Text(offset + 136, 30, address.country);
}

constexpr auto kFields = [](auto& fields, auto& location) {
    fields.Number(0, location.id);
    fields.Text(4, 22, location.locationName);
    fields.Text(26, 30, location.name);
    fields.Text(56, 20, location.accountNumber);
    fields.Text(76, 30, location.contact);
    DescribeAddress(fields, 106, location.address);
    fields.Text(272, 30, location.senderCompany);
    fields.Text(302, 30, location.senderName);
    DescribeAddress(fields, 332, location.senderAddress);
    fields.Text(498, 80, location.comment);
};

} // namespace

btrieve::Layout LocationRecord::FileLayout()
{
    // The text segment repeats the offset and length of locationName in kFields; the two must
    // change together, or the key would sort by other bytes.
    return {kSize, {IdKey(), SharedKey({TextField(4, 22)})}};
}

std::optional<LocationRecord> LocationRecord::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<LocationRecord>(bytes, kFields);
}

base::Bytes LocationRecord::Encode() const
{
    return base::EncodeRecord(*this, kFields);
}

} // namespace records
