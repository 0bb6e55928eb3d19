/*
 * Shows a document's devices and media as a tree and keeps it in step with the document.
 * FillTree() adds just the top-level rows, and ExpandNode() makes the rows below when one is
 * opened. Later changes arrive through OnUpdate(), which adds, refreshes or removes single rows.
 * The current filter decides both whether a node is shown and where: with devices hidden, media
 * move up into their place. TopLevelNodes() and ChildNodes() settle that place when rows are
 * filled in, FindParentItem() when they are updated, so a change to one has to be matched in the
 * others.
 */
#include "unitdesk/shell/views/browser.h"

#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/mdi.h"
#include "unitdesk/devices/records/lookups.h"
#include "unitdesk/shell/support/settings.h"
#include "unitdesk/shell/views/context_menu.h"
#include "unitdesk/shell/views/device_rows.h"
#include "unitdesk/shell/views/filter_dialogs.h"
#include "unitdesk/shell/views/pane.h"

#include <QApplication>

namespace unitdesk {
namespace {

// Only a stored 1 turns the alternative names on; a missing entry counts as 0.
constexpr std::string_view kAlternativeNamesKey = "Browser";

void Append(std::vector<CDeviceNode*>& nodes, const std::vector<CDeviceNode*>& more)
{
    nodes.insert(nodes.end(), more.begin(), more.end());
}

// These two leave it to the caller to ask the filter about each node.

std::vector<CDeviceNode*> TopLevelNodes(const CTSDoc& document, const CDeviceFilter& filter)
{
    // The order of the tests matters: adapters, if shown, are the top level whatever showDevices
    // says. Without them it is the media if devices are hidden, or else the drives and changers.
    if (filter.showAdapters)
        return document.Nodes(kAdapterKind);
    if (!filter.showDevices)
        return document.Nodes(kMediaKind);
    std::vector<CDeviceNode*> devices = document.Nodes(kDriveKind);
    // A drive in a changer gets its row below that changer and would otherwise appear twice.
    std::erase_if(devices, [](const CDeviceNode* drive) { return drive->Drive().IsInChanger(); });
    Append(devices, document.Nodes(kChangerKind));
    return devices;
}

/// While devices are not shown, their media take their place.
std::vector<CDeviceNode*> ChildNodes(const CDeviceNode& node, const CDeviceFilter& filter)
{
    // With devices hidden, the recursion replaces each device by its own children. An adapter with
    // one changer then gets the media in the changer's drives as well as those in its slots, all
    // directly below it.
    std::vector<CDeviceNode*> children;
    for (CDeviceNode* device : DevicesBelow(node))
        Append(children, filter.showDevices ? std::vector{device} : ChildNodes(*device, filter));

    if (node.Address() == kChangerKind) {
        for (CDeviceNode* medium : node.Document()->MediaOfChanger(node.Changer().DeviceNumber)) {
            // A medium in a drive comes from that drive, either as its child or through the
            // recursion above, so adding it here would list it twice.
            if (!medium->Media().IsInDrive())
                children.push_back(medium);
        }
    } else if (node.Address() == kDriveKind) {
        if (CDeviceNode* medium = FindMediaOfDrive(node.Drive()))
            children.push_back(medium);
    }
    return children;
}

} // namespace

CTSBrowser::CTSBrowser(CTSDoc& document, QWidget* parent)
    : QWidget(parent),
      DocumentView(document),
      document_(document),
      list_(new CDeviceList),
      alternativeNames_(Settings().GetInt(kPreferences, kAlternativeNamesKey, 0) == 1)
{
    // The list can already hold filters from an earlier browser. The default goes only into an
    // empty one, so that there is a filter to apply.
    if (recent_.Count() == 0)
        recent_.AddFilter({.name = base::ToBytes(LoadResString(Text::DefaultFilterName))});

    CreateDeviceList(*list_, *this, kListControl);
    list_->setAccessibleName("Devices");
    HostControl(*this, *list_);
    // Without tracking, Qt reports mouse moves only while a button is held, and the idle prompt
    // would not come back.
    setMouseTracking(true);

    ui::Handle<outline::LBN_SELCHANGE>(this, [this](const auto&) { SelectionChanged(); });
    ui::Handle<WM_OL_EXPAND>(this, [this](const auto& message) { return ExpandNode(message.row, message.item); });
    ui::Handle<WM_OL_CONTEXT>(this, [this](const auto& message) { ShowContextMenu(message.row, message.item); });
    ui::Handle<WM_OL_MOUSEMOVE>(this, [this](const auto& move) {
        ShowPanePrompt(list_->viewport()->rect().contains(move.point) ? Text::TreePrompt : Text::IdlePrompt);
    });
}

CTSBrowser::~CTSBrowser()
{
    SaveAlternativeNames();
}

void CTSBrowser::mouseMoveEvent(QMouseEvent*)
{
    ShowPanePrompt(Text::IdlePrompt);
}

bool CTSBrowser::HasRows() const
{
    return list_->RowCount() > 0;
}

CDeviceNode* CTSBrowser::GetSelectedNode() const
{
    return NodeOf(list_->GetItemAtRow(list_->CurrentRow()));
}

// Reports the selection even if a row was current already, because an update can have put another
// node at that row.
void CTSBrowser::EnsureSelection()
{
    if (list_->CurrentRow() == outline::kNoRow)
        list_->SetCurrentRow(0);
    SelectionChanged();
}

// ---- What is shown

void CTSBrowser::SetAlternativeNames(bool on)
{
    // The exchange stores the new value and compares the old one, so setting the same value again
    // neither touches the rows nor writes the settings.
    if (std::exchange(alternativeNames_, on) == on)
        return;
    // Changes only rows that exist. Those made later get the right name from RowOfNode(), which is
    // given the same flag.
    for (int row = 0; COutlineItem* item = list_->GetItemAtRow(row); ++row) {
        if (KindOf(*item) == RowKind::Medium)
            list_->SetItemText(*item, RowOfNode(*NodeOf(item), on).text);
    }
    SaveAlternativeNames();
}

void CTSBrowser::SaveAlternativeNames() const
{
    Settings().WriteInt(kPreferences, kAlternativeNamesKey, alternativeNames_);
}

void CTSBrowser::EditFilter()
{
    // Events go on while the dialog is open and can delete this browser, so no member may be
    // touched before the pointer is checked.
    const QPointer alive = this;
    // The dialog works on a copy, so cancelling it leaves the filter in force unchanged.
    CDeviceFilter edited = CurrentFilter();
    if (RunDialog<CFilterDlg>(edited, document_) != ui::Outcome::Ok || !alive)
        return;
    // A known name overwrites that filter, and a new name adds one. Renaming a filter in the
    // dialog therefore keeps the earlier one too.
    if (CDeviceFilter* known = recent_.FindFilterByName(edited.name))
        *known = std::move(edited);
    else
        recent_.AddFilter(std::move(edited));
    FillTree();
}

void CTSBrowser::SelectRecentFilter(int index)
{
    // If the list refuses the index, the tree keeps its rows and what is open in it.
    if (recent_.MoveFilterToFront(index))
        FillTree();
}

void CTSBrowser::FillTree()
{
    // Starts from nothing, so rows that were open are closed afterwards.
    Clear();
    for (CDeviceNode* node : TopLevelNodes(document_, CurrentFilter())) {
        if (CurrentFilter().Accepts(*node))
            list_->AddDeviceItem(nullptr, RowOfNode(*node, alternativeNames_));
    }
    if (HasRows())
        EnsureSelection();
}

void CTSBrowser::Clear()
{
    list_->DeleteAllItems();
    list_->SetHorizontalExtent(0);
}

// Returns false for a row without a node, which has nothing to open. Nodes that the filter rejects
// are left out, and their children with them.
bool CTSBrowser::ExpandNode(int row, const COutlineItem* item)
{
    const CDeviceNode* node = NodeOf(item);
    if (!node)
        return false;
    for (CDeviceNode* child : ChildNodes(*node, CurrentFilter())) {
        if (!CurrentFilter().Accepts(*child))
            continue;
        DeviceRow childRow = RowOfNode(*child, alternativeNames_);
        // An open changer shows all of its media, also those in its drives.
        if (KindOf(*item) == RowKind::Changer && childRow.kind == RowKind::Drive)
            childRow.flags |= kAutoExpand;
        list_->AddDeviceChild(row, childRow);
    }
    return true;
}

// ---- Following the document

void CTSBrowser::OnUpdate(const DocumentUpdate& update)
{
    using enum ViewHint;
    switch (update.hint) {
    case AdapterAdded:
    case ChangerAdded:
    case DriveAdded:
    case MediaAdded: AddNode(*update.node); break;
    case AdapterChanging:
    case ChangerChanging:
    case DriveChanging:
    // The first half of a change: the row is saved in the record while the node can still be found
    // by it, and UpdateNode() takes it from there. Nothing has changed in the list yet, so there
    // is no selection to settle.
    case MediaChanging: update.node->Record().TreeItem = FindNodeItem(update.node); return;
    case AdapterChanged:
    case ChangerChanged:
    case DriveChanged:
    case MediaChanged: UpdateNode(*update.node); break;
    case AdapterRemoved:
    case ChangerRemoved:
    case DriveRemoved:
    case MediaRemoved: RemoveNode(*update.node); break;
    case ViewHint::SelectionChanged: return;
    case ServerChanged: Clear(); break;
    }
    // The selection has to be settled first, since CloseStaleMenu() compares the menu's node with
    // it.
    EnsureSelection();
    CloseStaleMenu();
}

COutlineItem* CTSBrowser::FindNodeItem(const CDeviceNode* node) const
{
    const std::vector<COutlineItem*> items = list_->ItemsWithData(node);
    return items.empty() ? nullptr : items.front();
}

// Has three results: an item is the parent, a null item stands for the top level, and no value
// means that the parent has no row, so the node can have none either.
std::optional<COutlineItem*> CTSBrowser::FindParentItem(const CDeviceNode& node) const
{
    const CDeviceFilter& filter = CurrentFilter();
    const CDeviceNode* above = NodeAbove(node);
    const bool belowDevice = node.Address() == kMediaKind || IsChangerDrive(node);
    // With devices hidden, a medium in a drive cannot go below that drive. It goes below the
    // drive's adapter if adapters are shown, or else to the top level, just as ChildNodes() and
    // TopLevelNodes() place it.
    if (belowDevice && !filter.showDevices) {
        if (!filter.showAdapters)
            return nullptr;
        above = above ? FindAdapterOfDevice(above->Device()) : nullptr;
    } else if (!belowDevice && (node.Address() == kAdapterKind || !filter.showAdapters)) {
        return nullptr;
    }
    COutlineItem* parent = FindNodeItem(above);
    return parent ? std::optional(parent) : std::nullopt;
}

void CTSBrowser::AddNode(CDeviceNode& node)
{
    const std::optional<COutlineItem*> parent = FindParentItem(node);
    // A closed parent is left alone, because ExpandNode() will create this row with the others
    // when it is opened. A null parent is the top level, which has nothing to be open.
    if (!parent || (*parent && !(*parent)->IsExpanded()) || !CurrentFilter().Accepts(node))
        return;
    DeviceRow row = RowOfNode(node, alternativeNames_);
    // A new adapter is open, so that its devices appear as they arrive.
    if (row.kind == RowKind::Adapter)
        row.flags |= outline::kExpanded;
    list_->AddDeviceItem(*parent, row);
}

void CTSBrowser::UpdateNode(CDeviceNode& node)
{
    // A node without a saved row may have been hidden by the filter until now, so it is tried as a
    // new one. For a node that the filter now rejects, RefreshItem() gets no value, the same as
    // for a parent without a row.
    COutlineItem* item = TakeSavedItem(*list_, node.Record().TreeItem);
    if (!item)
        AddNode(node);
    else
        RefreshItem(*list_, *item, CurrentFilter().Accepts(node) ? FindParentItem(node) : std::nullopt,
                    alternativeNames_);
}

void CTSBrowser::RemoveNode(const CDeviceNode& node)
{
    // Goes through every row of the node, where FindNodeItem() takes just the first.
    for (COutlineItem* item : list_->ItemsWithData(&node))
        list_->DeleteDeviceItem(item);
}

// ---- The context menu

void CTSBrowser::ShowContextMenu(int row, const COutlineItem* item)
{
    const CDeviceNode* node = NodeOf(item);
    auto* frame = dynamic_cast<ui::MdiFrame*>(ui::MainWindow());
    const ui::MenuItems items = node ? ContextMenuOf(*node) : ui::MenuItems();
    if (!frame || items.empty())
        return;

    // Only the visible part of the row counts, so the menu opens inside the list even if the row
    // is partly scrolled out.
    const QPoint corner = (list_->RowRect(row) & list_->viewport()->rect()).bottomRight();
    const QPointer alive = this;
    // Set before the menu opens, because updates that arrive while it is open reach
    // CloseStaleMenu(), which needs the node. The browser itself may be gone by the time the menu
    // closes, hence the check before the reset.
    menuNode_ = NodeHandle(node);
    frame->Commands().TrackPopup(items, list_->viewport()->mapToGlobal(corner), Qt::AlignHCenter);
    if (alive)
        menuNode_.reset();
}

/// Commands act on the selection. Once an event has moved that, the menu would hit a device that it was not made for.
void CTSBrowser::CloseStaleMenu()
{
    if (!menuNode_ || menuNode_->Get() == document_.Selection())
        return;
    // Forgotten before the menu closes, so that a further update returns at the top and does not
    // close some other popup.
    menuNode_.reset();
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        menu->close();
}

} // namespace unitdesk
