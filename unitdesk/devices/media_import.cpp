// How a document derives its media from the tape server's drives and slots.

#include "unitdesk/devices/document.h"

#include "unitdesk/devices/records/names.h"

namespace unitdesk {
namespace {

using tape::TapeDeviceRecord;
using tape::TapeSlotEntry;

/// A medium is named after where it is now.
std::string NameOf(std::uint8_t changer, const TapeSlotEntry& entry)
{
    // A medium in a drive takes the drive's name although its entry also has a slot: slot 5 with
    // drive 2 is named for drive 2, and with kNoDevice for its changer and slot 5.
    return entry.drive != kNoDevice ? FormatDriveMediaName(entry.drive) : FormatSlotMediaName(changer, entry.slot);
}

// Leaves Slot alone, so an update keeps the slot that the record had, and ImportDriveMedia has to
// set one itself.
void Fill(CMediaRecord& medium, const TapeDeviceRecord& drive)
{
    medium.SetMediaName(drive.mediumName);
    medium.DriveFlags = drive.deviceFlags;
    medium.MediaId = drive.mediumId;
    medium.Sequence = drive.mediumSequence;
    medium.AltName = drive.mediumSerial;
    medium.Expiry = drive.statistics[TapeDeviceRecord::kExpiryIndex];
    medium.KindMarker = drive.mediumKind;
    medium.DriveNumber = drive.number;
    medium.HolderState = drive.technology;
}

void Fill(CMediaRecord& medium, const CChangerRecord& changer, const TapeSlotEntry& entry)
{
    medium.Slot = entry.slot;
    // A blank medium gets an empty media name, whatever the entry carries.
    medium.SetMediaName(entry.slotFlags & tape::slot_flag::kBlank ? "" : entry.name);
    medium.MediaId = entry.id;
    medium.Sequence = entry.sequence;
    medium.SlotFlags = entry.slotFlags;
    medium.DriveNumber = entry.drive;
    medium.MediumFlags = entry.mediumFlags;
    medium.ThirdText = entry.barcode;
    medium.AltName = entry.serial;
    medium.KindMarker = entry.kind;
    medium.Expiry = entry.expiry;
    medium.ChangerNumber = changer.DeviceNumber;
    medium.HolderState = changer.DeviceState;
}

} // namespace

void CTSDoc::ApplyDriveMedia(const TapeDeviceRecord& drive, ReportedBy source)
{
    // Media from slots are left to ApplySlots, whose entries also tell which drive holds them.
    if (drive.MediumCameFromSlot())
        return;
    const std::string name = FormatDriveMediaName(drive.number);
    // An empty drive loses its medium only when an event reports it; from another source the
    // report changes nothing.
    if (drive.deviceFlags & tape::device_flag::kNoMedium) {
        if (source == ReportedBy::Event)
            RemoveMedia(name);
    } else if (CDeviceNode* node = FindMediaByName(name)) {
        UpdateDriveMedia(*node, drive);
    } else {
        ImportDriveMedia(drive);
    }
}

CDeviceNode* CTSDoc::ImportDriveMedia(const TapeDeviceRecord& drive)
{
    auto medium = std::make_unique<CMediaRecord>();
    medium->Slot = kNoSlot;
    Fill(*medium, drive);
    return Add(kMediaKind, FormatDriveMediaName(drive.number), std::move(medium));
}

void CTSDoc::UpdateDriveMedia(CDeviceNode& node, const TapeDeviceRecord& drive)
{
    Rewrite(node, [&] { Fill(node.Media(), drive); });
}

void CTSDoc::ApplySlots(const tape::SlotInventory& inventory)
{
    const CDeviceNode* changer = FindChangerByName(FormatDeviceName(inventory.changer));
    if (!changer)
        return;
    // A slot that the changer does not have would add a medium that no view shows, without bound.
    std::size_t dropped = 0;
    for (const TapeSlotEntry& entry : inventory.Entries()) {
        // Slots count from 0: a changer with 8 keeps entries 0 to 7 and drops 8, and the other
        // entries are still applied.
        if (entry.slot >= changer->Changer().SlotCount) {
            ++dropped;
            continue;
        }
        // Runs for empty entries too, and may itself remove a duplicate node of the slot.
        CDeviceNode* node = FindSlotMedia(inventory.changer, entry);
        if (entry.IsEmpty()) {
            if (node)
                RemoveMedia(GetRecordName(node->Record()));
        } else if (node) {
            UpdateSlotMedia(*node, changer->Changer(), entry);
        } else {
            ImportSlotMedia(changer->Changer(), entry);
        }
    }
    if (dropped)
        qWarning("unitdesk: dropped %zu slot entries of changer %u at or past its %u slots", dropped,
                 unsigned{inventory.changer}, unsigned{changer->Changer().SlotCount});
}

/// The medium may be known under its slot's name, under a drive's, or twice; then the slot's node is removed.
CDeviceNode* CTSDoc::FindSlotMedia(std::uint8_t changer, const TapeSlotEntry& entry)
{
    const std::string slotName = FormatSlotMediaName(changer, entry.slot);
    CDeviceNode* inSlot = FindMediaByName(slotName);
    // A node under the drive's name comes first. If slot 3 is reported in drive 1 and both names
    // have nodes, the one for drive 1 stays.
    CDeviceNode* other = entry.drive != kNoDevice ? FindMediaByName(FormatDriveMediaName(entry.drive)) : nullptr;
    if (!other) {
        // The slot in the records may still lead to the medium, for example when it went back from
        // drive 1 to slot 3 and its node is still named for the drive.
        std::vector<CDeviceNode*> sameSlot = MediaInSlots(changer, entry.slot, entry.slot);
        // Without this, the slot's own node could be chosen as the other one and then be removed
        // below.
        std::erase(sameSlot, inSlot);
        if (sameSlot.empty())
            return inSlot;
        other = sameSlot.front();
    }
    RemoveMedia(slotName);
    return other;
}

CDeviceNode* CTSDoc::ImportSlotMedia(const CChangerRecord& changer, const TapeSlotEntry& entry)
{
    auto medium = std::make_unique<CMediaRecord>();
    Fill(*medium, changer, entry);
    return Add(kMediaKind, NameOf(changer.DeviceNumber, entry), std::move(medium));
}

void CTSDoc::UpdateSlotMedia(CDeviceNode& node, const CChangerRecord& changer, const TapeSlotEntry& entry)
{
    Rewrite(node, [&] {
        CMediaRecord& medium = node.Media();
        Fill(medium, changer, entry);
        const std::string name = NameOf(changer.DeviceNumber, entry);
        // The old key is read from the record, so the record is renamed only after the map. If the
        // new name is taken, both keep the old one and still agree.
        if (RekeyKindRecord(Group(kMediaKind), kMediaKind.index, medium.Name, name, node) == KindRecordResult::Done)
            medium.SetRecordName(name);
    });
}

// The name is taken by value because ApplySlots passes the name of the very record that is removed
// here.
KindRecordResult CTSDoc::RemoveMedia(std::string name)
{
    if (CDeviceNode* node = FindMediaByName(name)) {
        // The node is hidden while the views react, yet still alive for the hint and the selection
        // check. Removal from the group comes last, since these pointers would dangle after it.
        node->Hide();
        UpdateAllViews({ViewHint::MediaRemoved, node});
        // The tree has chosen another node by now, unless a filter kept this one out of it.
        if (selection_ == node)
            SetSelection(nullptr);
    }
    return RemoveKindRecord(Group(kMediaKind), kMediaKind.index, name);
}

} // namespace unitdesk
