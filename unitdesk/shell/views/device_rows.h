#pragma once

// How the device tree and the status view make rows of a document's nodes, and order them.

#include "unitdesk/shell/views/device_list.h"

namespace unitdesk {

DeviceRow RowOfNode(CDeviceNode& node, bool alternativeNames = false);

/// By kind; then adapters by number, devices by SCSI address and the rest by text. Only items of one node are equal:
/// in a tie, `item` comes after `sibling`.
int CompareDeviceItems(const COutlineItem& item, const COutlineItem& sibling);

/// Makes a list with connector lines and this order. The owner has only `WM_OL_EXPAND` left to answer.
void CreateDeviceList(CDeviceList& list, QWidget& owner, ui::Id controlId);

/// The item that was put into a record before it changed; null when there was none, or it has left the list.
COutlineItem* TakeSavedItem(const CDeviceList& list, std::any& saved);
/// Makes an item follow its changed record to its parent, or deletes it when it has no place any more.
/// Adapters and changers keep the names that they were added with.
void RefreshItem(CDeviceList& list, COutlineItem& item, std::optional<COutlineItem*> parent,
                 bool alternativeNames = false);

/// The devices directly below a node: an adapter's changers and stand-alone drives, or a changer's drives.
std::vector<CDeviceNode*> DevicesBelow(const CDeviceNode& node);

/// Whether the node is a drive that belongs to a changer.
bool IsChangerDrive(const CDeviceNode& node);

/// The node directly above: a medium's drive or else its changer, a drive's changer, a device's adapter.
/// Null for an adapter, and when the document lacks that node.
CDeviceNode* NodeAbove(const CDeviceNode& node);

} // namespace unitdesk
