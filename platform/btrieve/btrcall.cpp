/*
 * Translates operation codes and raw buffers into calls on the position block. Operations that
 * leave a current record pass their status through a shared lambda, which copies the record and
 * its key back to the caller.
 */
#include "platform/btrieve/btrcall.h"

#include "platform/btrieve/extended_get.h"

#include <algorithm>

namespace btrieve {
namespace {

void CopyWhatFits(base::ByteView from, std::span<std::uint8_t> to)
{
    std::ranges::copy(from.first(std::min(from.size(), to.size())), to.begin());
}

} // namespace

Status BTRCALL(Operation operation, PositionBlock& block, std::uint8_t* data, std::uint16_t& dataLength,
               std::span<std::uint8_t> key, int keyNumber)
{
    const std::span buffer(data, data ? dataLength : 0u);
    // A negative key number becomes a huge index, which fails the bounds test below, so no key is
    // copied back.
    const auto keyIndex = static_cast<std::size_t>(keyNumber);
    // On failure the caller's buffers and length stay untouched. A 72-byte record in a 50-byte
    // buffer delivers 50 bytes, sets the length to 50 and returns WrongDataLength, though the
    // operation itself has taken effect.
    const auto deliver = [&](Status status) {
        if (status != Status::Ok)
            return status;
        const base::Bytes& record = block.Record();
        CopyWhatFits(record, buffer);
        if (const auto& keys = block.GetLayout().keys; keyIndex < keys.size())
            CopyWhatFits(keys[keyIndex].ValueIn(record), key);
        dataLength = static_cast<std::uint16_t>(std::min(record.size(), buffer.size()));
        return buffer.size() < record.size() ? Status::WrongDataLength : Status::Ok;
    };

    switch (operation) {
    case Operation::Open:
        return block.Open(base::RecordReader(key).Text(0, key.size()),
                          keyNumber == kOpenReadOnly ? OpenMode::ReadOnly : OpenMode::Update);
    case Operation::Close: {
        // Asked before closing, which resets the block. A block from an earlier client run is
        // released too, but reports FileNotOpen.
        const bool wasOpen = block.IsOpen();
        block.Close();
        return wasOpen ? Status::Ok : Status::FileNotOpen;
    }
    case Operation::Insert: return deliver(block.Insert(buffer));
    case Operation::Update: return deliver(block.Update(buffer));
    case Operation::Delete: return block.Delete();
    case Operation::GetEqual: return deliver(block.GetEqual(keyIndex, key));
    case Operation::GetNext: return deliver(block.GetNext());
    case Operation::GetFirst: return deliver(block.GetFirst(keyIndex));
    // Bypasses the lambda: the reply carries its own count and lengths, and dataLength stays as it
    // was.
    case Operation::GetNextExtended: return GetNextExtended(block, buffer);
    }
    return Status::InvalidOperation;
}

} // namespace btrieve
