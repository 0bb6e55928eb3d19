/*
 * Packs and unpacks the buffer of an extended get, in which the reply overwrites the request.
 * MakeExtendedGetBuffer writes a descriptor, GetNextExtended decodes it, runs the search on the
 * file and writes the records found over it, and ReadExtendedGetBuffer turns these back into a
 * list. The test value has variable length, so the fields behind it are addressed from a tail
 * offset that both sides compute alike.
 */
#include "platform/btrieve/extended_get.h"

#include <algorithm>

namespace btrieve {
namespace {

constexpr std::string_view kSignature = "EG";
constexpr std::uint8_t kCompareEqual = 1;
constexpr std::uint8_t kLastTerm = 0;
constexpr std::size_t kValueOffset = 15;
constexpr std::size_t kTailSize = 8;

constexpr std::size_t kCountSize = 2;
constexpr std::size_t kEntryHeadSize = 6;

struct Descriptor {
    Filter filter;
    std::size_t returnedLength = 0;
    std::size_t returnedOffset = 0;

    // The room for a full batch: 10 records of 72 bytes need 2 + 10 * (6 + 72) = 782 bytes.
    std::size_t ReplySize() const { return kCountSize + filter.maxRecords * (kEntryHeadSize + returnedLength); }
};

// Reads all fields first and judges them together at the end, where Ok() also covers reads beyond
// the buffer. The stated length must match exactly: a 4-byte value puts the tail at 19, so it must
// be 27.
std::optional<Descriptor> DecodeDescriptor(base::ByteView buffer)
{
    const base::RecordReader in(buffer);
    const Field field{FieldType(in.U8(8)), in.U16(11), in.U16(9)};
    const base::ByteView value = in.Slice(kValueOffset, field.length);
    const std::size_t tail = kValueOffset + field.length;
    const Descriptor descriptor{
        {field, {value.begin(), value.end()}, in.U16(tail), in.U16(4)}, in.U16(tail + 4), in.U16(tail + 6)};

    const bool hasOneTest = in.U16(6) == 1 && in.U8(13) == kCompareEqual && in.U8(14) == kLastTerm;
    const bool returnsOneField = in.U16(tail + 2) == 1;
    if (in.U16(0) != tail + kTailSize || in.Text(2, 2) != kSignature || !hasOneTest || !returnsOneField || !in.Ok())
        return std::nullopt;
    return descriptor;
}

std::uint16_t Word(std::size_t value)
{
    return static_cast<std::uint16_t>(value);
}

} // namespace

base::Bytes MakeExtendedGetBuffer(const Filter& filter, std::size_t recordLength)
{
    const std::size_t tail = kValueOffset + filter.value.size();
    // One buffer serves both directions, so it takes the larger size. For a 4-byte value and one
    // 10-byte record the request needs 27 bytes and the reply 18.
    base::Bytes buffer(std::max(tail + kTailSize, Descriptor{filter, recordLength}.ReplySize()));
    base::RecordWriter out(buffer);
    out.U16(0, Word(tail + kTailSize));
    out.Slice(2, base::AsBytes(kSignature));
    out.U16(4, Word(filter.maxRejected));
    out.U16(6, 1);
    out.U8(8, static_cast<std::uint8_t>(filter.field.type));
    out.U16(9, Word(filter.field.length));
    out.U16(11, Word(filter.field.offset));
    out.U8(13, kCompareEqual);
    out.U8(14, kLastTerm);
    out.Slice(kValueOffset, filter.value);
    out.U16(tail, Word(filter.maxRecords));
    out.U16(tail + 2, 1);
    out.U16(tail + 4, Word(recordLength));
    // The offset of the returned part, at tail + 6, is not written and keeps its initial zero,
    // which means from the start of the record.
    return buffer;
}

Status GetNextExtended(File& file, std::span<std::uint8_t> buffer)
{
    if (buffer.size() < kCountSize)
        return Status::WrongDataLength;
    // Must come before the count is cleared, because the descriptor's length occupies the same two
    // bytes. The descriptor holds its own copy of the value, so the reply may overwrite the
    // buffer.
    const auto descriptor = DecodeDescriptor(buffer);
    base::RecordWriter out(buffer);
    out.U16(0, 0);
    if (!file.IsOpen())
        return Status::FileNotOpen;
    if (!descriptor || descriptor->returnedOffset + descriptor->returnedLength > file.GetLayout().recordLength)
        return Status::InvalidDescriptor;
    // Tested before the search, so a buffer that is too small does not move the file's position.
    if (buffer.size() < descriptor->ReplySize())
        return Status::WrongDataLength;

    std::vector<FoundRecord> batch;
    const Status status = file.GetNextExtended(descriptor->filter, batch);
    // Written whatever the status, since a search that ends at the end of the file or at the
    // reject limit may still have found records.
    out.U16(0, Word(batch.size()));
    std::size_t offset = kCountSize;
    for (const FoundRecord& found : batch) {
        const auto part = base::ByteView(found.data).subspan(descriptor->returnedOffset, descriptor->returnedLength);
        out.U16(offset, Word(part.size()));
        out.U32(offset + 2, found.position);
        out.Slice(offset + kEntryHeadSize, part);
        offset += kEntryHeadSize + part.size();
    }
    return status;
}

std::vector<FoundRecord> ReadExtendedGetBuffer(base::ByteView buffer)
{
    const base::RecordReader in(buffer);
    std::vector<FoundRecord> batch;
    for (std::size_t offset = kCountSize; batch.size() < in.U16(0);) {
        const base::ByteView data = in.Slice(offset + kEntryHeadSize, in.U16(offset));
        // A count larger than the entries present ends here, with the complete entries kept.
        if (!in.Ok())
            break;
        batch.push_back({in.U32(offset + 2), {data.begin(), data.end()}});
        offset += kEntryHeadSize + data.size();
    }
    return batch;
}

} // namespace btrieve
