/*
 * Turns the parameter blocks of requests into bytes and back. Blocks of a fixed size share one
 * path: a layout lambda lists the offsets, and the common helpers run it with a decoder or an
 * encoder, so both directions agree by construction. The slot list varies in length and is read
 * and written by hand, while its entries go through their own fixed layouts. A changed offset or
 * field width has to stay in step with the `kSize` of its block, which sizes the encoded bytes and
 * sets the least input.
 */
#include "common/tape_protocol/request_blocks.h"

#include "common/tape_protocol/layout.h"

namespace tape {
namespace {

// One byte each for changer and drive, two for the count and four for the offset of the entries.
constexpr std::uint32_t kListHeaderSize = 8;

// Fields are packed without alignment: one byte, then three 32-bit numbers at odd offsets, 1 + 3 *
// 4 = 13 bytes.
constexpr auto kSlotBatch = [](auto& fields, auto& block) {
    fields.Number(0, block.changer);
    fields.Number(1, block.firstSlot);
    fields.Number(5, block.lastSlot);
    fields.Number(9, block.slotCount);
};

constexpr auto kDrive = [](auto& fields, auto& block) { fields.Number(0, block.drive); };

constexpr auto kDriveValue = [](auto& fields, auto& block) {
    fields.Number(0, block.drive);
    fields.Number(1, block.value);
};

constexpr auto kSlot = [](auto& fields, auto& block) {
    fields.Number(0, block.changer);
    fields.Number(1, block.drive);
    fields.Number(2, block.slot);
};

constexpr auto kSlotRange = [](auto& fields, auto& block) {
    fields.Number(0, block.changer);
    fields.Number(1, block.drive);
    fields.Number(2, block.firstSlot);
    fields.Number(6, block.lastSlot);
};

// Each text has at least one unnamed byte behind its longest content: the name ends at 23 and the
// serial starts at 26, so bytes 24 and 25, like 57 and 70, go out as zero and are ignored when
// decoded.
constexpr auto kNewMedium = [](auto& fields, auto& block) {
    fields.Number(0, block.drive);
    fields.UnterminatedText(1, 23, block.medium.name);
    fields.UnterminatedText(26, 31, block.medium.serial);
    fields.UnterminatedText(58, 12, block.medium.pool);
    fields.Number(71, block.medium.expiry);
    fields.Number(75, block.medium.flags);
};

// Holds the same medium as `kNewMedium`, but with the flags ahead of the texts and the numbers at
// multiples of four. The two layouts are not interchangeable.
constexpr auto kMediaEntry = [](auto& fields, auto& block) {
    fields.Number(0, block.slot);
    fields.Number(4, block.medium.flags);
    fields.UnterminatedText(8, 23, block.medium.name);
    fields.UnterminatedText(32, 31, block.medium.serial);
    fields.UnterminatedText(64, 12, block.medium.pool);
    fields.Number(80, block.medium.expiry);
};

constexpr auto kModeEntry = [](auto& fields, auto& block) {
    fields.Number(0, block.slot);
    fields.Number(4, block.mode);
};

// A place takes 1 + 1 + 4 = 6 bytes here, so the target starts at 6 and the 16-bit flags at 12.
// `OperationFinished` spends 32 bits on each of these fields, so its offsets differ.
constexpr auto kMediaPair = [](auto& fields, auto& block) {
    fields.Number(0, block.source.adapter);
    fields.Number(1, block.source.device);
    fields.Number(2, block.source.slot);
    fields.Number(6, block.target.adapter);
    fields.Number(7, block.target.device);
    fields.Number(8, block.target.slot);
    fields.Number(12, block.flags);
};

} // namespace

std::optional<SlotBatchRequestBlock> SlotBatchRequestBlock::Decode(base::ByteView bytes)
{
    return DecodeWith<SlotBatchRequestBlock>(kSlotBatch, bytes);
}

base::Bytes SlotBatchRequestBlock::Encode() const
{
    return EncodeWith(kSlotBatch, *this);
}

std::optional<DriveRequestBlock> DriveRequestBlock::Decode(base::ByteView bytes)
{
    return DecodeWith<DriveRequestBlock>(kDrive, bytes);
}

base::Bytes DriveRequestBlock::Encode() const
{
    return EncodeWith(kDrive, *this);
}

std::optional<DriveValueRequestBlock> DriveValueRequestBlock::Decode(base::ByteView bytes)
{
    return DecodeWith<DriveValueRequestBlock>(kDriveValue, bytes);
}

base::Bytes DriveValueRequestBlock::Encode() const
{
    return EncodeWith(kDriveValue, *this);
}

std::optional<SlotRequestBlock> SlotRequestBlock::Decode(base::ByteView bytes)
{
    return DecodeWith<SlotRequestBlock>(kSlot, bytes);
}

base::Bytes SlotRequestBlock::Encode() const
{
    return EncodeWith(kSlot, *this);
}

std::optional<SlotRangeRequestBlock> SlotRangeRequestBlock::Decode(base::ByteView bytes)
{
    return DecodeWith<SlotRangeRequestBlock>(kSlotRange, bytes);
}

base::Bytes SlotRangeRequestBlock::Encode() const
{
    return EncodeWith(kSlotRange, *this);
}

std::optional<NewMediumRequestBlock> NewMediumRequestBlock::Decode(base::ByteView bytes)
{
    return DecodeWith<NewMediumRequestBlock>(kNewMedium, bytes);
}

base::Bytes NewMediumRequestBlock::Encode() const
{
    return EncodeWith(kNewMedium, *this);
}

std::optional<TapeMediaEntry> TapeMediaEntry::Decode(base::ByteView bytes)
{
    return DecodeWith<TapeMediaEntry>(kMediaEntry, bytes);
}

base::Bytes TapeMediaEntry::Encode() const
{
    return EncodeWith(kMediaEntry, *this);
}

std::optional<SlotModeEntry> SlotModeEntry::Decode(base::ByteView bytes)
{
    return DecodeWith<SlotModeEntry>(kModeEntry, bytes);
}

base::Bytes SlotModeEntry::Encode() const
{
    return EncodeWith(kModeEntry, *this);
}

std::optional<MediaPairRequestBlock> MediaPairRequestBlock::Decode(base::ByteView bytes)
{
    return DecodeWith<MediaPairRequestBlock>(kMediaPair, bytes);
}

base::Bytes MediaPairRequestBlock::Encode() const
{
    return EncodeWith(kMediaPair, *this);
}

template <class Entry>
std::optional<SlotListRequestBlock<Entry>> SlotListRequestBlock<Entry>::Decode(base::ByteView bytes)
{
    // The reads are not tested one by one. What they gathered is returned only if the reader still
    // reports `Ok()` at the end.
    const base::RecordReader in(bytes);
    SlotListRequestBlock block{.changer = in.U8(0), .drive = in.U8(1)};
    // The list is found through the offset in the block, so it need not follow the header
    // directly. With 2 entries of 8 bytes at offset 8 the slice is bytes 8 to 23. Its length is a
    // multiple of the entry size, so `value()` finds a whole entry in each round; `Entry::Decode`
    // ignores the entries behind the first.
    for (base::ByteView list = in.Slice(in.U32(4), in.U16(2) * Entry::kSize); !list.empty();
         list = list.subspan(Entry::kSize))
        block.entries.push_back(Entry::Decode(list).value());
    return in.Ok() ? std::optional(block) : std::nullopt;
}

template <class Entry>
base::Bytes SlotListRequestBlock<Entry>::Encode() const
{
    base::Bytes bytes(kListHeaderSize + entries.size() * Entry::kSize);
    base::RecordWriter out(bytes);
    out.U8(0, changer);
    out.U8(1, drive);
    // The field has 16 bits, hence the limit on `entries`: a count of 65,536 would be written as
    // 0.
    out.U16(2, static_cast<std::uint16_t>(entries.size()));
    out.U32(4, kListHeaderSize);
    for (std::size_t i = 0; i < entries.size(); ++i)
        out.Slice(kListHeaderSize + i * Entry::kSize, entries[i].Encode());
    return bytes;
}

// The member templates are defined in this source file, so other sources can link only to the
// entry types instantiated here. A new entry type needs its own line.
template struct SlotListRequestBlock<TapeMediaEntry>;
template struct SlotListRequestBlock<SlotModeEntry>;

} // namespace tape
