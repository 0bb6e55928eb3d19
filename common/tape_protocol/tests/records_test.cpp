/*
 * Checks the records byte by byte: which bytes survive decoding and encoding, where nested fields
 * land in a reply, and how short input and excessive counts are handled. `Ramp` supplies input
 * whose bytes are all nonzero, and `Gaps` sends it through a record and reports what was lost.
 */
#include "common/tape_protocol/adapter_record.h"
#include "common/tape_protocol/device_record.h"
#include "common/tape_protocol/reply.h"
#include "common/tape_protocol/slot_inventory.h"

#include <gmock/gmock.h>

namespace tape {
namespace {

/// Bytes whose value tells their offset, none of them NUL.
base::Bytes Ramp(std::size_t size)
{
    base::Bytes bytes(size);
    // Values run from 1 to 255 and start again, so offset 255 holds 1. A zero would hide a loss,
    // as the encoder leaves zero where no field lies.
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i % 255 + 1);
    return bytes;
}

/// The stretches, first and last offset, that are lost between decoding and encoding.
template <class Record>
std::vector<std::pair<int, int>> Gaps()
{
    const base::Bytes before = Ramp(Record::kSize);
    const base::Bytes after = Record::Decode(before)->Encode();
    std::vector<std::pair<int, int>> gaps;
    for (int i = 0; i < std::ssize(before); ++i) {
        if (before[i] == after[i])
            continue;
        // Differences at 4, 5, 6 and 9 give {4, 6} and {9, 9}: a new stretch starts unless the
        // last one ended just before.
        if (gaps.empty() || gaps.back().second != i - 1)
            gaps.emplace_back(i, i);
        gaps.back().second = i;
    }
    return gaps;
}

TEST(TapeRecords, FieldsCoverAllButTheUnusedBytes)
{
    using Stretches = std::vector<std::pair<int, int>>;
    EXPECT_EQ(Gaps<TapeAdapterRecord>(), (Stretches{{4, 35}, {72, 75}, {80, 83}, {112, 127}}));
    // Besides the single gaps, eight drives of six bytes from offset 264 lose three bytes each:
    // 266 to 268 for the first, 308 to 310 for the last.
    Stretches device{{16, 16}, {61, 63}};
    for (int drive = 264; drive < 312; drive += 6)
        device.emplace_back(drive + 2, drive + 4);
    device.insert(device.end(), {{363, 363}, {370, 447}});
    EXPECT_EQ(Gaps<TapeDeviceRecord>(), device);
    // Eight 32-bit fields fill the 32 bytes, so nothing may be lost.
    EXPECT_EQ(Gaps<OperationFinished>(), Stretches{});
}

TEST(TapeRecords, ShortInputIsRefused)
{
    EXPECT_FALSE(TapeAdapterRecord::Decode(Ramp(223)));
    EXPECT_FALSE(DeviceReply::Decode(Ramp(459)));
    EXPECT_FALSE(SlotInventory::Decode(Ramp(1000)));
    EXPECT_FALSE(Event::Decode(Ramp(7)));
}

TEST(TapeRecords, AnEventLiesAtItsOffsetsInTheBuffer)
{
    const SlotInventory inventory{.changer = 1, .firstSlot = 8, .lastSlot = 9, .entries = {{{8}, {9, "WEEK1"}}}};
    const Event event{TapeServerEvent::SlotsChanged, inventory.Encode()};
    const TapeReplyBuffer buffer = Reply{"FS1", ReplyKind::Event, Status::DoorOpen, event.Encode()}.Encode();

    const base::RecordReader raw(buffer);
    // Raw offsets are written out here, so that a wrong layout cannot cancel itself out by
    // encoding and decoding alike. The event's code lies at 101 + 4 = 105.
    EXPECT_EQ(raw.U16(91), 94);
    EXPECT_EQ(raw.U32(97), 168u);
    EXPECT_EQ(raw.U32(105), 101u);
    // 109 is the event's payload, 101 + 8; 41 + 120 steps over the inventory's head and first
    // entry, and 4 leads to the name.
    EXPECT_EQ(raw.Text(109 + 41 + 120 + 4, 24), "WEEK1");
    // The payload comes back with trailing zeros up to 1024 bytes; the inventory reads its 1001
    // and ignores the rest.
    EXPECT_EQ(SlotInventory::Decode(Event::Decode(Reply::Decode(buffer).payload)->payload), inventory);
}

TEST(TapeRecords, LengthsAndCountsFromThePeerAreBounded)
{
    TapeReplyBuffer buffer;
    // With no NUL anywhere, the server text can end only at the edge of its field.
    buffer.fill('A');
    EXPECT_EQ(Reply::Decode(buffer).server.size(), 91u);
    EXPECT_EQ(TapeDeviceRecord{.driveCount = 200}.Drives().size(), 8u);
    EXPECT_EQ((SlotInventory{.firstSlot = 0, .lastSlot = kNoSlot}.Entries().size()), 8u);
    EXPECT_TRUE((SlotInventory{.firstSlot = 5, .lastSlot = 4}.Entries().empty()));
    EXPECT_FALSE(DeviceReply::Decode(DeviceReply{}.Encode())->device);
    EXPECT_EQ(Event::Decode(Ramp(8 + Event::kLargestPayload))->payload.size(), Event::kLargestPayload);
    EXPECT_FALSE(Event::Decode(Ramp(8 + Event::kLargestPayload + 1)));
}

} // namespace
} // namespace tape
