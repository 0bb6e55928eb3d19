/*
 * Converts device records, and the replies that wrap them, to and from bytes. One table of offsets
 * serves both directions of TapeDeviceRecord. DeviceReply puts a count in front and leaves the
 * device itself to that record.
 */
#include "common/tape_protocol/device_record.h"

#include "common/tape_protocol/layout.h"

namespace tape {
namespace {

constexpr std::size_t kCountOffset = 8;
constexpr std::size_t kRecordOffset = 12;

// Changers and drives share this table, so the fields of both are read and written whichever the
// device is.
constexpr auto kLayout = [](auto& field, auto& device) {
    field.UnterminatedText(0, 16, device.group);
    field.Number(17, device.number);
    field.Number(18, device.adapter);
    field.Number(19, device.scsiVersion);
    field.Number(20, device.scsiId);
    field.Number(21, device.lun);
    field.Number(22, device.byteB);
    field.Number(23, device.technology);
    field.Number(24, device.serverNumber);
    field.Number(28, device.number28);
    field.Number(32, device.recordFlags);
    field.Number(36, device.model);
    field.Number(40, device.mediumType);
    field.Number(41, device.densityCode);
    field.Number(42, device.compression);
    field.Number(43, device.byteE);
    field.Number(44, device.blockSize);
    field.Number(48, device.bufferSize);
    field.Number(52, device.deviceFlags);
    field.Number(56, device.slotCount);
    field.Number(60, device.mediumSource);
    field.Number(64, device.operation);
    field.Number(68, device.mediumSequence);
    field.Number(72, device.mediumId);
    // Fourteen numbers fill 76 to 131, right up to the owner. The expiry, at index 9, lies at 76 +
    // 36 = 112.
    for (std::size_t i = 0; i < device.statistics.size(); ++i)
        field.Number(76 + 4 * i, device.statistics[i]);
    field.UnterminatedText(132, 64, device.owner);
    field.UnterminatedText(196, 24, device.mediumName);
    field.UnterminatedText(220, 8, device.vendor);
    field.UnterminatedText(228, 16, device.product);
    field.UnterminatedText(244, 6, device.revision);
    field.Number(250, device.number250);
    field.Number(254, device.driveCount);
    field.Number(255, device.importExportCount);
    field.Number(256, device.magazineCount);
    field.Number(257, device.changerState);
    field.Number(258, device.changerFlags);
    field.Number(262, device.slotsInUse);
    // Eight entries of 6 bytes fill 264 to 311. The third drive has its SCSI id at 276, its number
    // at 277 and its LUN at 281; the three bytes between belong to no member.
    for (std::size_t i = 0; i < device.drives.size(); ++i) {
        field.Number(264 + 6 * i, device.drives[i].scsiId);
        field.Number(265 + 6 * i, device.drives[i].number);
        field.Number(269 + 6 * i, device.drives[i].lun);
    }
    field.Number(312, device.cleanTapeFirst);
    field.Number(314, device.cleanTapeSecond);
    field.Number(316, device.cleaningTimeout);
    field.Number(320, device.cleaningRetryInterval);
    field.Number(324, device.autoInitThreshold);
    field.Number(328, device.mediumKind);
    field.UnterminatedText(332, 31, device.mediumSerial);
    field.Number(364, device.byteF);
    field.Number(365, device.changerMember);
    field.Number(366, device.busyFlags);
};

} // namespace

std::span<const ChangerDrive> TapeDeviceRecord::Drives() const
{
    // The count is a byte from the record and may exceed the array: 200 still gives 8 entries. The
    // span points into this record and must not outlive it.
    return {drives.data(), std::min<std::size_t>(driveCount, kMostDrives)};
}

std::optional<TapeDeviceRecord> TapeDeviceRecord::Decode(base::ByteView bytes)
{
    return DecodeWith<TapeDeviceRecord>(kLayout, bytes);
}

base::Bytes TapeDeviceRecord::Encode() const
{
    return EncodeWith(kLayout, *this);
}

std::optional<DeviceReply> DeviceReply::Decode(base::ByteView bytes)
{
    // The full size is required even when the count is 0, and this check must precede the reading
    // of the count.
    if (bytes.size() < kSize)
        return std::nullopt;
    // A reply without a device is a valid answer, unlike the nullopt above for too few bytes.
    if (base::RecordReader(bytes).U32(kCountOffset) == 0)
        return DeviceReply{};
    // Any count but 0 is read as one device, so a 3 still yields just the first.
    return DeviceReply{TapeDeviceRecord::Decode(bytes.subspan(kRecordOffset))};
}

base::Bytes DeviceReply::Encode() const
{
    // Without a device the reply keeps its full 460 bytes, with a count of 0.
    base::Bytes bytes(kSize);
    if (device) {
        base::RecordWriter writer(bytes);
        writer.U32(kCountOffset, 1);
        writer.Slice(kRecordOffset, device->Encode());
    }
    return bytes;
}

} // namespace tape
