/*
 * Converts a workstation's record between its members and a 436-byte image, and declares the two
 * keys by which Table can find it.
 */
#include "common/records/node_record.h"

namespace records {
namespace {

// Major comes first, one byte each, so the versions at 251, 253 and 255 fill the space up to
// lanCard at 257.
void DescribeVersion(auto& fields, std::size_t offset, auto& version)
{
    fields.Number(offset, version.major);
    fields.Number(offset + 1, version.minor);
}

// The date at 419 takes four bytes, which leaves 423 to 435 without a field.
constexpr auto kFields = [](auto& fields, auto& node) {
    fields.Number(0, node.id);
    fields.Number(4, node.trackerState);
    fields.Number(5, node.system);
    fields.Number(6, node.addressKind);
    fields.Text(7, 66, node.address);
    fields.Text(73, 50, node.secondName);
    fields.Text(123, 16, node.ipAddress);
    fields.Text(139, 66, node.loginName);
    fields.Number(205, node.diagnosticSocket);
    fields.Text(207, 16, node.systemDescription);
    fields.Text(223, 12, node.systemVersion);
    fields.Text(235, 16, node.hardwareType);
    DescribeVersion(fields, 251, node.shellVersion);
    DescribeVersion(fields, 253, node.ipxVersion);
    DescribeVersion(fields, 255, node.spxVersion);
    fields.Text(257, 80, node.lanCard);
    fields.Text(337, 80, node.settings);
    fields.Number(417, node.maxDataSize);
    DescribeDate(fields, 419, node.modified);
};

} // namespace

btrieve::Layout NodeRecord::FileLayout()
{
    // The second key covers exactly the address, bytes 7 to 72, and refuses duplicates:
    // Table::Insert gives nothing for a node whose address is already stored.
    return {kSize, {IdKey(), UniqueKey({TextField(7, 66)})}};
}

std::optional<NodeRecord> NodeRecord::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<NodeRecord>(bytes, kFields);
}

base::Bytes NodeRecord::Encode() const
{
    return base::EncodeRecord(*this, kFields);
}

} // namespace records
