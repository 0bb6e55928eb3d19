/*
 * Converts an adapter record to and from its 224 bytes. Decode and Encode share one table of
 * offsets, so a field added there is both read and written.
 */
#include "common/tape_protocol/adapter_record.h"

#include "common/tape_protocol/layout.h"

namespace tape {
namespace {

// Offsets, not the order of lines, place a field. Bytes 4 to 35, for example, belong to no member.
constexpr auto kLayout = [](auto& field, auto& adapter) {
    field.Number(0, adapter.number);
    field.Number(36, adapter.busSlot);
    field.Number(40, adapter.hostScsiId);
    field.Number(44, adapter.ioPort);
    field.Number(48, adapter.ioLength);
    field.Number(52, adapter.memoryAddress);
    field.Number(56, adapter.memoryLength);
    field.Number(60, adapter.interrupt);
    field.Number(64, adapter.dmaChannel);
    field.Number(68, adapter.bus);
    field.Number(76, adapter.largestTransfer);
    field.Number(84, adapter.flags);
    field.Number(88, adapter.driverData[0]);
    field.Number(92, adapter.driverData[1]);
    field.UnterminatedText(96, 16, adapter.board);
    field.UnterminatedText(128, 32, adapter.heading);
    // The last field ends at 160 + 64 = 224, which is kSize.
    field.UnterminatedText(160, 64, adapter.detail);
};

} // namespace

std::optional<TapeAdapterRecord> TapeAdapterRecord::Decode(base::ByteView bytes)
{
    return DecodeWith<TapeAdapterRecord>(kLayout, bytes);
}

base::Bytes TapeAdapterRecord::Encode() const
{
    return EncodeWith(kLayout, *this);
}

} // namespace tape
