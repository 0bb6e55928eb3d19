// How a document takes in the tape server's adapters, changers and drives.

#include "unitdesk/devices/document.h"

#include "unitdesk/devices/records/names.h"

namespace unitdesk {
namespace {

using tape::TapeAdapterRecord;
using tape::TapeDeviceRecord;

// ApplyAdapter looks a node up by this name and ImportAdapter adds it under the same one, so both
// have to build it here. Only the low byte of the number goes into it.
std::string NameOf(const TapeAdapterRecord& adapter)
{
    return FormatAdapterName(static_cast<std::uint8_t>(adapter.number));
}

void Fill(CAdapterRecord& record, const TapeAdapterRecord& adapter)
{
    // The values are told apart by position alone, so inserting or moving one shifts the meaning
    // of those after it.
    record.Numbers = {
        adapter.number,        adapter.hostScsiId,    adapter.busSlot,         static_cast<std::uint32_t>(adapter.bus),
        adapter.ioPort,        adapter.ioLength,      adapter.memoryAddress,   adapter.memoryLength,
        adapter.interrupt,     adapter.dmaChannel,    adapter.largestTransfer, adapter.flags,
        adapter.driverData[0], adapter.driverData[1],
    };
    record.BoardText = adapter.board;
    record.HeadingText = adapter.heading;
    record.DetailText = adapter.detail;
}

// Overwrites these fields on every report, including the SCSI id and LUN that a changer's entry
// may have set earlier.
void FillCommon(CDeviceRecord& record, const TapeDeviceRecord& device)
{
    record.GroupName = device.group;
    record.DeviceNumber = device.number;
    record.AdapterNumber = device.adapter;
    record.ByteA = device.scsiVersion;
    record.ScsiId = device.scsiId;
    record.Lun = device.lun;
    record.DeviceState = device.technology;
    record.ServerNumber = device.serverNumber;
    record.DeviceCode = device.model;
    record.MediumType = device.mediumType;
    record.DensityCode = device.densityCode;
    record.DeviceFlags = device.deviceFlags;
    record.OperationCode = device.operation;
    record.Owner = device.owner;
    record.Vendor = device.vendor;
    record.Product = device.product;
    record.Revision = device.revision;
    record.ByteF = device.byteF;
}

void Fill(CChangerRecord& record, const TapeDeviceRecord& device)
{
    FillCommon(record, device);
    // A damaged count is taken as the server takes it, so that no view shows or proposes slots that it refuses.
    record.SlotCount = std::min(device.slotCount, tape::kMostSlotsOfAChanger);
    record.DriveCount = device.driveCount;
    record.ImportExportCount = device.importExportCount;
    record.MagazineCount = device.magazineCount;
    // Uses the limited slot count from above, so it has to come after it. The division rounds
    // down: 30 slots in 4 magazines give 7. Without magazines the result is 1, which also avoids
    // dividing by zero.
    record.SlotsPerMagazine = device.magazineCount ? record.SlotCount / device.magazineCount : 1;
    record.ChangerState = device.changerState;
    record.ChangerFlags = device.changerFlags;
    // ChangerFlags keeps the whole set of bits; these four repeat single bits of it and have to be
    // filled from the same report.
    record.AutoMount = device.changerFlags & tape::changer_flag::kAutoMount;
    record.Barcode = device.changerFlags & tape::changer_flag::kBarcode;
    record.InitTape = device.changerFlags & tape::changer_flag::kInitTape;
    record.InitDrive = device.changerFlags & tape::changer_flag::kInitDrive;
    record.SlotsInUse = device.slotsInUse;
    record.CleanTapeFirst = device.cleanTapeFirst;
    record.CleanTapeSecond = device.cleanTapeSecond;
    record.CleaningTimeout = device.cleaningTimeout;
    record.CleaningRetryInterval = device.cleaningRetryInterval;
    record.AutoInitThreshold = device.autoInitThreshold;
}

/// Leaves the drive's changer alone: only a changer's own record tells it.
void Fill(CDriveRecord& record, const TapeDeviceRecord& device)
{
    FillCommon(record, device);
    record.ByteB = device.byteB;
    record.Number28 = device.number28;
    record.RecordFlags = device.recordFlags;
    record.DeviceClass = device.compression;
    record.ByteE = device.byteE;
    record.CountA = device.blockSize;
    record.CountB = device.bufferSize;
    record.MediumSequence = device.mediumSequence;
    record.MediumId = device.mediumId;
    record.Numbers = device.statistics;
    record.MediumName = device.mediumName;
    record.Number250 = device.number250;
    record.BusyFlags = device.busyFlags;
}

// Sets just what a changer knows about its drive, for new and known drives alike. All other fields
// stay as they are.
void Attach(CDriveRecord& record, std::uint8_t changer, const tape::ChangerDrive& entry)
{
    record.ScsiId = entry.scsiId;
    record.Lun = entry.lun;
    record.ChangerNumber = changer;
}

template <class Record, class Report>
std::unique_ptr<Record> MakeRecord(const Report& report)
{
    auto record = std::make_unique<Record>();
    // The types of record and report pick the overload of Fill. The record is complete before the
    // caller hands it to Add.
    Fill(*record, report);
    return record;
}

} // namespace

void CTSDoc::ApplyAdapter(const TapeAdapterRecord& adapter)
{
    if (CDeviceNode* node = FindAdapterByName(NameOf(adapter)))
        UpdateAdapter(*node, adapter);
    else
        ImportAdapter(adapter);
}

// Returns the node that now stands for the device, new or known, or null when the reply holds no
// valid device.
CDeviceNode* CTSDoc::ApplyDevice(const tape::DeviceReply& reply, ReportedBy source)
{
    if (!reply.device || !reply.device->IsValid())
        return nullptr;
    const TapeDeviceRecord& device = *reply.device;
    const std::string name = FormatDeviceName(device.number);

    // Changers and drives get their names from the same function, so the kind has to be settled
    // before the look-up. A changer returns from this branch and never reaches the media step.
    if (device.IsChanger()) {
        CDeviceNode* changer = FindChangerByName(name);
        if (!changer)
            return ImportChanger(device);
        UpdateChanger(*changer, device);
        return changer;
    }

    CDeviceNode* drive = FindDriveByName(name);
    if (drive)
        UpdateDrive(*drive, device);
    else
        drive = ImportDrive(device);
    // Comes last so that the drive is in the document, with its new record, before its medium is
    // dealt with.
    ApplyDriveMedia(device, source);
    return drive;
}

CDeviceNode* CTSDoc::ImportAdapter(const TapeAdapterRecord& adapter)
{
    return Add(kAdapterKind, NameOf(adapter), MakeRecord<CAdapterRecord>(adapter));
}

void CTSDoc::UpdateAdapter(CDeviceNode& node, const TapeAdapterRecord& adapter)
{
    // An adapter keeps the number and the SCSI id that it was first reported with.
    TapeAdapterRecord update = adapter;
    // Fill replaces the whole list of numbers, so the values to keep are first copied from the
    // node into the update.
    update.number = node.Adapter().Value(AdapterValue::Number);
    update.hostScsiId = node.Adapter().Value(AdapterValue::HostScsiId);
    Rewrite(node, [&] { Fill(node.Adapter(), update); });
}

CDeviceNode* CTSDoc::ImportChanger(const TapeDeviceRecord& device)
{
    // The drives go in before the changer's own node, so for a moment they carry the number of a
    // changer that the document doesn't hold yet.
    for (const tape::ChangerDrive& entry : device.Drives())
        ApplyChangerDrive(device, entry);
    return Add(kChangerKind, FormatDeviceName(device.number), MakeRecord<CChangerRecord>(device));
}

void CTSDoc::UpdateChanger(CDeviceNode& node, const TapeDeviceRecord& device)
{
    Rewrite(node, [&] { Fill(node.Changer(), device); });
    for (const tape::ChangerDrive& entry : device.Drives()) {
        const CDeviceNode* drive = FindDriveByName(FormatDeviceName(entry.number));
        // A drive already in this changer is left alone, so the SCSI id and LUN from its own
        // record survive. With drive 5 in changer 3, a report from changer 3 skips it, but one
        // from changer 4 moves it there. New drives and drives outside any changer are applied
        // too.
        if (!drive || !drive->Drive().IsInChanger() || drive->Drive().ChangerNumber != device.number)
            ApplyChangerDrive(device, entry);
    }
}

CDeviceNode* CTSDoc::ImportDrive(const TapeDeviceRecord& device)
{
    return Add(kDriveKind, FormatDeviceName(device.number), MakeRecord<CDriveRecord>(device));
}

void CTSDoc::UpdateDrive(CDeviceNode& node, const TapeDeviceRecord& device)
{
    Rewrite(node, [&] { Fill(node.Drive(), device); });
}

void CTSDoc::ApplyChangerDrive(const TapeDeviceRecord& changer, const tape::ChangerDrive& entry)
{
    // The changer's adapter is passed on for a new drive only; a known one keeps the adapter
    // number it has.
    if (CDeviceNode* drive = FindDriveByName(FormatDeviceName(entry.number)))
        UpdateChangerDrive(*drive, changer.number, entry);
    else
        ImportChangerDrive(changer.number, changer.adapter, entry);
}

/// The drive's own record fills in the rest when it arrives, even the device number.
CDeviceNode* CTSDoc::ImportChangerDrive(std::uint8_t changer, std::uint8_t adapter, const tape::ChangerDrive& entry)
{
    auto record = std::make_unique<CDriveRecord>();
    record->AdapterNumber = adapter;
    Attach(*record, changer, entry);
    // The name comes from the entry's number, so the drive's own report later finds this node by
    // name and updates it instead of adding a second one.
    return Add(kDriveKind, FormatDeviceName(entry.number), std::move(record));
}

void CTSDoc::UpdateChangerDrive(CDeviceNode& node, std::uint8_t changer, const tape::ChangerDrive& entry)
{
    // As in the other updates, the record is changed inside the call to Rewrite, not before or
    // after it.
    Rewrite(node, [&] { Attach(node.Drive(), changer, entry); });
}

} // namespace unitdesk
