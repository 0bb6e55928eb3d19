/*
 * Turns document nodes into list rows, puts those rows in order, and finds the nodes directly
 * above and below a given one. A node's address says which of its records may be read, so the
 * functions test it first. Sorting works on outline items, whose key holds the row kind. After a
 * record change, the item saved in the record is taken out, checked against the list, and then
 * either deleted or moved below its new parent.
 */
#include "unitdesk/shell/views/device_rows.h"

#include "platform/base/text.h"
#include "unitdesk/devices/document.h"
#include "unitdesk/devices/records/lookups.h"
#include "unitdesk/devices/records/texts.h"

namespace unitdesk {
namespace {

// Tuples compare from left to right: adapter 0, ID 5 comes before adapter 1, ID 2, and the LUN
// matters only when the first two are equal.
auto AddressOf(const CDeviceRecord& device)
{
    return std::tuple(device.AdapterNumber, device.ScsiId, device.Lun);
}

bool Precedes(const COutlineItem& a, const COutlineItem& b)
{
    if (a.Key() != b.Key())
        return a.Key() < b.Key();
    // Both items have the same kind here, so the record read from one node is also the right one
    // to read from the other.
    switch (KindOf(a)) {
    case RowKind::Adapter:
        return NodeOf(&a)->Adapter().Value(AdapterValue::Number) < NodeOf(&b)->Adapter().Value(AdapterValue::Number);
    case RowKind::Changer:
    case RowKind::Drive: return AddressOf(NodeOf(&a)->Device()) < AddressOf(NodeOf(&b)->Device());
    default: return base::CompareText(a.ShownText(), b.ShownText()) < 0;
    }
}

} // namespace

DeviceRow RowOfNode(CDeviceNode& node, bool alternativeNames)
{
    if (node.Address() == kAdapterKind) {
        return {.kind = RowKind::Adapter,
                .text = base::ToQString(node.Adapter().BoardText),
                .scsiId = static_cast<std::uint8_t>(node.Adapter().Value(AdapterValue::HostScsiId)),
                .node = &node};
    }
    if (node.Address() == kMediaKind) {
        return {.kind = RowKind::Medium,
                .text = alternativeNames ? FormatSlotEntryAlt(node.Media()) : FormatSlotEntry(node.Media()),
                .node = &node};
    }
    return {.kind = node.Address() == kChangerKind ? RowKind::Changer : RowKind::Drive,
            .text = FormatDeviceTitle(node.Device()),
            .scsiId = node.Device().ScsiId,
            .lun = node.Device().Lun,
            .node = &node};
}

int CompareDeviceItems(const COutlineItem& item, const COutlineItem& sibling)
{
    if (NodeOf(&item) == NodeOf(&sibling))
        return 0;
    return Precedes(item, sibling) ? -1 : 1;
}

void CreateDeviceList(CDeviceList& list, QWidget& owner, ui::Id controlId)
{
    list.Create(kOutlineConnectorLines | kOutlineOwnerCompare, owner.rect(), &owner, controlId);
    ui::Handle<WM_OL_CHECKQUERY>(&owner, [](const auto&) { return true; });
    ui::Handle<WM_OL_COMPARE>(&owner,
                              [](const WM_OL_COMPARE& pair) { return CompareDeviceItems(*pair.item, *pair.sibling); });
}

COutlineItem* TakeSavedItem(const CDeviceList& list, std::any& saved)
{
    // Emptying the record's copy first means that a saved item is handed out once; a second call
    // gives null.
    const std::any taken = std::exchange(saved, {});
    return taken.has_value() ? list.GetItemAt(std::any_cast<COutlineItem*>(taken)) : nullptr;
}

void RefreshItem(CDeviceList& list, COutlineItem& item, std::optional<COutlineItem*> parent, bool alternativeNames)
{
    if (!parent)
        return list.DeleteDeviceItem(&item);
    // The text must be set before the move below, which replaces the item by a copy and leaves
    // this reference useless.
    if (KindOf(item) == RowKind::Drive || KindOf(item) == RowKind::Medium)
        list.SetItemText(item, RowOfNode(*NodeOf(&item), alternativeNames).text);
    else
        list.RepaintItem(&item);
    list.MoveDeviceItem(&item, *parent);
}

std::vector<CDeviceNode*> DevicesBelow(const CDeviceNode& node)
{
    const CTSDoc& document = *node.Document();
    if (node.Address() == kChangerKind)
        return document.DrivesOfChanger(node.Changer().DeviceNumber);
    if (node.Address() != kAdapterKind)
        return {};

    std::vector<CDeviceNode*> devices;
    // Changers are collected before drives. A drive inside a changer is skipped, because it
    // belongs below that changer and would otherwise appear twice.
    for (const KindAddress kind : {kChangerKind, kDriveKind}) {
        for (CDeviceNode* device : document.Nodes(kind)) {
            if (device->Device().AdapterNumber == node.Adapter().AdapterNumber() && !IsChangerDrive(*device))
                devices.push_back(device);
        }
    }
    return devices;
}

bool IsChangerDrive(const CDeviceNode& node)
{
    return node.Address() == kDriveKind && node.Drive().IsInChanger();
}

CDeviceNode* NodeAbove(const CDeviceNode& node)
{
    if (node.Address() == kAdapterKind)
        return nullptr;
    if (node.Address() == kMediaKind)
        return node.Media().IsInDrive() ? FindDriveOfMedia(node.Media()) : FindChangerOfMedia(node.Media());
    return IsChangerDrive(node) ? FindChangerOfDrive(node.Drive()) : FindAdapterOfDevice(node.Device());
}

} // namespace unitdesk
