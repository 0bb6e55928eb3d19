/*
 * Builds the text that the operator reads when a request has finished, and queues it in a message
 * box. One table maps reply numbers to headings and another maps statuses to explanations, both
 * through the same lookup. DescribeRequestResult adds the server and a line about the devices,
 * whose form depends on the reply's kind. The reply identifies devices by number, so their SCSI
 * ids come from records in the document; a device that the document lacks costs only that line.
 */
#include "unitdesk/devices/link/results.h"

#include "platform/base/format.h"
#include "unitdesk/devices/document.h"
#include "unitdesk/devices/records/names.h"

namespace unitdesk {
namespace {

using tape::ReplyKind;
using tape::Status;

/// Copying and comparing are absent: their results arrive as events.
constexpr std::pair<ReplyMessage, Text> kResultTexts[] = {
    {ReplyMessageOf(TapeRequestCode::Format), Text::ResultFormat},
    {ReplyMessageOf(TapeRequestCode::Erase), Text::ResultErase},
    {ReplyMessageOf(TapeRequestCode::Retension), Text::ResultRetension},
    {ReplyMessageOf(TapeRequestCode::SetCompression), Text::ResultSetCompression},
    {ReplyMessageOf(TapeRequestCode::Eject), Text::ResultEject},
    {ReplyMessageOf(TapeRequestCode::ReadConfiguration), Text::ResultReadConfiguration},
    {ReplyMessageOf(TapeRequestCode::FormatSlots), Text::ResultFormatSlots},
    {ReplyMessageOf(TapeRequestCode::EraseSlots), Text::ResultEraseSlots},
    {ReplyMessageOf(TapeRequestCode::Import), Text::ResultImport},
    {ReplyMessageOf(TapeRequestCode::Export), Text::ResultExport},
    {ReplyMessageOf(TapeRequestCode::Load), Text::ResultLoad},
    {ReplyMessageOf(TapeRequestCode::Unload), Text::ResultUnload},
    {ReplyMessageOf(TapeRequestCode::MountSlots), Text::ResultMountSlots},
    {ReplyMessageOf(TapeRequestCode::DismountSlots), Text::ResultDismountSlots},
    {ReplyMessageOf(TapeRequestCode::CleanDrive), Text::ResultCleanDrive},
    {ReplyMessageOf(TapeRequestCode::ImportCleaningTape), Text::ResultImportCleaningTape},
    {ReplyMessage::Assign, Text::ResultAssign},
    {ReplyMessage::AssignSlots, Text::ResultAssignSlots},
};

// Statuses may share a text, as OutOfBuffers does with OutOfMemory. One without a row is still
// reported: StatusExplanation falls back to ReasonUnknown, and the message shows the code itself.
constexpr std::pair<Status, Text> kExplanations[] = {
    {Status::NoSuchDevice, Text::ReasonNoSuchDevice},
    {Status::BadParameter, Text::ReasonBadParameter},
    {Status::OutOfMemory, Text::ReasonOutOfMemory},
    {Status::OutOfBuffers, Text::ReasonOutOfMemory},
    {Status::NotSupported, Text::ReasonNotSupported},
    {Status::AccessDenied, Text::ReasonAccessDenied},
    {Status::TimedOut, Text::ReasonTimedOut},
    {Status::DeviceBusy, Text::ReasonDeviceBusy},
    {Status::NotReady, Text::ReasonNotReady},
    {Status::NoMedium, Text::ReasonNoMedium},
    {Status::WriteProtected, Text::ReasonWriteProtected},
    {Status::BlankMedium, Text::ReasonBlankMedium},
    {Status::EndOfMedium, Text::ReasonEndOfMedium},
    {Status::MediumError, Text::ReasonMediumError},
    {Status::HardwareError, Text::ReasonHardwareError},
    {Status::UnknownFormat, Text::ReasonUnknownFormat},
    {Status::CleaningTape, Text::ReasonCleaningTape},
    {Status::MediaDiffer, Text::ReasonMediaDiffer},
    {Status::Aborted, Text::ReasonAborted},
    {Status::DatabaseError, Text::ReasonDatabaseError},
    {Status::ConfigurationError, Text::ReasonConfigurationError},
    {Status::NoSuchSlot, Text::ReasonNoSuchSlot},
    {Status::SlotEmpty, Text::ReasonSlotEmpty},
    {Status::SlotOccupied, Text::ReasonSlotOccupied},
    {Status::DriveFull, Text::ReasonDriveFull},
    {Status::DriveEmpty, Text::ReasonDriveEmpty},
    {Status::NoFreeDrive, Text::ReasonNoFreeDrive},
    {Status::Dismounted, Text::ReasonDismounted},
    {Status::NoImportExport, Text::ReasonNoImportExport},
    {Status::ImportExportEmpty, Text::ReasonImportExportEmpty},
    {Status::ImportExportFull, Text::ReasonImportExportFull},
    {Status::NotCleaningTape, Text::ReasonNotCleaningTape},
    {Status::DoorOpen, Text::ReasonDoorOpen},
    {Status::MagazineMissing, Text::ReasonMagazineMissing},
    {Status::TransportJammed, Text::ReasonTransportJammed},
    {Status::TransportFull, Text::ReasonTransportFull},
    {Status::InventoryFailed, Text::ReasonInventoryFailed},
    {Status::BarcodeUnreadable, Text::ReasonBarcodeUnreadable},
    {Status::DriveNotInChanger, Text::ReasonDriveNotInChanger},
    {Status::CleaningNotSupported, Text::ReasonCleaningNotSupported},
    {Status::CleaningTapeUsedUp, Text::ReasonCleaningTapeUsedUp},
    {Status::CleaningTimedOut, Text::ReasonCleaningTimedOut},
    {Status::SameMedium, Text::ReasonSameMedium},
    {Status::IncompatibleMedium, Text::ReasonIncompatibleMedium},
    {Status::NotExpired, Text::ReasonNotExpired},
    {Status::SerialInUse, Text::ReasonSerialInUse},
    {Status::NoSuchPool, Text::ReasonNoSuchPool},
    {Status::PoolExhausted, Text::ReasonPoolExhausted},
    {Status::ShuttingDown, Text::ReasonShuttingDown},
};

// The first row with the key wins, so a second row for it would never be seen. An empty result
// leaves the fallback to the caller.
template <class Key, std::size_t Size>
std::optional<Text> TextFor(const std::pair<Key, Text> (&table)[Size], Key key)
{
    const auto entry = std::ranges::find(table, key, &std::pair<Key, Text>::first);
    return entry != std::end(table) ? std::optional(entry->second) : std::nullopt;
}

// Keeps the number modulo 256, as 0x0103 becomes 3, because FindDevice takes an 8-bit number.
std::uint8_t LowByte(std::uint32_t number)
{
    return static_cast<std::uint8_t>(number);
}

// Searches by the name built from the number. Any kind but kChangerKind is looked up among the
// drives. The result is null when there is no such device; otherwise it points into the document's
// node and must not be kept beyond that node's life.
const CDeviceRecord* FindDevice(const CTSDoc& document, KindAddress kind, std::uint8_t number)
{
    const std::string name = FormatDeviceName(number);
    const CDeviceNode* node = kind == kChangerKind ? document.FindChangerByName(name) : document.FindDriveByName(name);
    return node ? &node->Device() : nullptr;
}

/// The reply's parameters name devices of these kinds, one in each 32-bit number.
QString DescribeDevices(const CTSDoc& document, const tape::Reply& reply, Text pattern,
                        std::initializer_list<KindAddress> kinds)
{
    // Each kind adds two arguments, adapter number and SCSI id, in list order, and the pattern
    // must take as many: four for a changer and a drive.
    std::vector<base::FormatArgument> arguments;
    std::size_t offset = 0;
    for (const KindAddress kind : kinds) {
        // Only the first byte of each number is read, at offsets 0 and 4, and the size check
        // covers just that byte. With two kinds, a payload of 4 bytes yields the first device and
        // counts the second as missing.
        const auto* device =
            offset < reply.payload.size() ? FindDevice(document, kind, reply.payload[offset]) : nullptr;
        // One missing device empties the whole line, since the pattern would be short of
        // arguments.
        if (!device)
            return {};
        arguments.insert(arguments.end(), {device->AdapterNumber, device->ScsiId});
        offset += sizeof(std::uint32_t);
    }
    return base::FormatArguments(LoadResString(pattern), arguments);
}

QString DescribeSourceAndTarget(const CTSDoc& document, const tape::Reply& reply)
{
    const auto finished = tape::OperationFinished::Decode(reply.payload);
    if (!finished)
        return {};
    std::vector<base::FormatArgument> arguments;
    for (const auto& place : {finished->source, finished->target}) {
        // The slot number alone tells the two cases apart: with kNoSlot the device is a drive,
        // otherwise it is the changer that has the slot.
        const bool inSlot = place.slot != kNoSlot;
        const auto* device = FindDevice(document, inSlot ? kChangerKind : kDriveKind, LowByte(place.device));
        if (!device)
            return {};
        // The adapter number comes from the reply here, not from the record as in DescribeDevices.
        // A drive adds two arguments, a slot three.
        arguments.insert(arguments.end(), {LowByte(place.adapter), device->ScsiId});
        if (inSlot)
            arguments.emplace_back(place.slot);
    }
    // The pattern must agree with the arguments gathered above. Slot to drive has five: adapter,
    // id and slot, then adapter and id. Two slots have six, two drives four.
    const bool toSlot = finished->target.slot != kNoSlot;
    const Text pattern = finished->source.slot != kNoSlot
                             ? (toSlot ? Text::ResultSlotToSlot : Text::ResultSlotToDrive)
                             : (toSlot ? Text::ResultDriveToSlot : Text::ResultDriveToDrive);
    return base::FormatArguments(LoadResString(pattern), arguments);
}

// The kind decides how the payload is read, and the kinds passed on must follow the payload's
// order. An unlisted kind leaves the last line of the message empty.
QString DeviceLine(const CTSDoc& document, const tape::Reply& reply)
{
    using enum ReplyKind;
    switch (reply.kind) {
    case Format:
    case Erase:
    case Retension:
    case SetCompression:
    case Eject: return DescribeDevices(document, reply, Text::ResultDrive, {kDriveKind});
    case Copy:
    case Compare: return DescribeDevices(document, reply, Text::ResultTwoDrives, {kDriveKind, kDriveKind});
    case FormatSlots:
    case EraseSlots:
    case Import:
    case Export:
    case Load:
    case Unload:
    case MountSlots:
    case DismountSlots: return DescribeDevices(document, reply, Text::ResultChanger, {kChangerKind});
    case CleanDrive: return DescribeDevices(document, reply, Text::ResultChangerAndDrive, {kChangerKind, kDriveKind});
    case OperationFinished: return DescribeSourceAndTarget(document, reply);
    default: return {};
    }
}

} // namespace

// Goes by reply number and not by request code, because an assignment shares its code with a
// format and only the number separates them.
std::optional<Text> ResultTextOf(ReplyMessage message)
{
    return TextFor(kResultTexts, message);
}

Text StatusExplanation(Status status)
{
    return TextFor(kExplanations, status).value_or(Text::ReasonUnknown);
}

QString DescribeRequestResult(Text request, const tape::Reply& reply, const CTSDoc& document)
{
    const bool failed = reply.status != Status::Success;
    const QString outcome = LoadResString(failed ? Text::ResultFailed : Text::ResultSucceeded);
    // Stays empty on success but keeps its place in the pattern below.
    QString reason;
    if (failed) {
        // The code is shown in hexadecimal, so 26 appears as (1A).
        reason = LoadResString(Text::ResultReason) + LoadResString(StatusExplanation(reply.status)) +
                 base::FormatText(" (%lX)", reply.status);
    }
    return base::FormatText("%s %s\n\n%s\n%s %s\n%s", LoadResString(request), outcome, reason,
                            LoadResString(Text::ResultServer), reply.server, DeviceLine(document, reply));
}

// The text is complete before the box is queued, so a waiting box describes the devices as they
// were when this was called, even if they have changed since.
void FormatRequestResult(Text request, const tape::Reply& reply, const CTSDoc& document)
{
    ui::MessageBoxInTurn(document.Window(), DescribeRequestResult(request, reply, document), ui::Box::Information,
                         LoadResString(Text::ResultTitle));
}

} // namespace unitdesk
