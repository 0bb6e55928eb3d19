/*
 * Lets tests name an adapter, device or medium by number and work on its row in the active server
 * window. A `Thing` is a lookup that runs on the document at each use, so it holds no pointer to a
 * record. `Node` resolves it, `Reveal` opens the branches above it, and `ItemOf` gives the item
 * that `Select` and `ChildrenOf` need. What cannot be found ends in `CannotDo`.
 */
#include "unitdesk/testing/server_window_test.h"

#include "unitdesk/devices/link/results.h"
#include "unitdesk/devices/records/lookups.h"
#include "unitdesk/devices/records/names.h"
#include "unitdesk/shell/views/browser.h"

namespace unitdesk {
namespace {

using twtest::CannotDo;

// Names the nearest holder: a medium's drive or else its changer, a drive's changer or else its
// adapter, a changer's adapter.
const CDeviceNode* ParentOf(const CDeviceNode& node)
{
    if (node.Address() == kAdapterKind)
        return nullptr;
    if (node.Address() == kMediaKind) {
        const CDeviceNode* drive = FindDriveOfMedia(node.Media());
        return drive ? drive : FindChangerOfMedia(node.Media());
    }
    const CDeviceNode* changer = node.Address() == kDriveKind ? FindChangerOfDrive(node.Drive()) : nullptr;
    return changer ? changer : FindAdapterOfDevice(node.Device());
}

} // namespace

Thing Adapter(int number)
{
    return [=](const CTSDoc& document) { return document.FindAdapterByName(FormatAdapterName(number)); };
}

Thing Changer(int number)
{
    return [=](const CTSDoc& document) { return document.FindChangerByName(FormatDeviceName(number)); };
}

Thing Drive(int number)
{
    return [=](const CTSDoc& document) { return document.FindDriveByName(FormatDeviceName(number)); };
}

Thing Slot(int slot, int changer)
{
    return [=](const CTSDoc& document) -> CDeviceNode* {
        for (CDeviceNode* medium : document.MediaOfChanger(changer)) {
            // The record counts slots from 0, so `Slot(5)` looks for 4. `cmp_equal` compares by
            // value, so a negative number cannot match a large unsigned one.
            if (std::cmp_equal(medium->Record().Place().slot, slot - 1))
                return medium;
        }
        return nullptr;
    };
}

Thing MediumInDrive(int drive)
{
    return [=](const CTSDoc& document) {
        const CDeviceNode* node = Drive(drive)(document);
        return node ? FindMediaOfDrive(node->Drive()) : nullptr;
    };
}

// The texts are loaded when the box is answered, so creating the responder needs no resources.
twtest::Responder Succeeded(Text request)
{
    return
        [=](twtest::Window& box) { BoxWith(LoadResString(request) + ' ' + LoadResString(Text::ResultSucceeded))(box); };
}

twtest::Responder Failed(Text request, tape::Status status)
{
    return [=](twtest::Window& box) {
        BoxWith(LoadResString(request) + ' ' + LoadResString(Text::ResultFailed) + "\n\n" +
                LoadResString(Text::ResultReason) + LoadResString(StatusExplanation(status)))(box);
    };
}

CTSMDIChildWnd& ServerWindowTest::ServerWindow() const
{
    // The cast gives null both for no active child and for a child of another type.
    if (auto* window = dynamic_cast<CTSMDIChildWnd*>(Frame().ActiveChild()))
        return *window;
    throw CannotDo("no server window is active");
}

COutlineList& ServerWindowTest::Tree() const
{
    return *twtest::Window(&ServerWindow().Browser()).Get<COutlineList>(CTSBrowser::kListControl);
}

CDeviceNode& ServerWindowTest::Node(const Thing& thing) const
{
    if (CDeviceNode* node = thing(Document()))
        return *node;
    throw CannotDo("the server has no such adapter, device or medium");
}

void ServerWindowTest::Select(const Thing& thing)
{
    COutlineList& tree = Tree();
    // `ItemOf` may open branches and so shift rows; the number is taken after that.
    const int row = tree.RowOf(&ItemOf(thing));
    user.Do([&] { tree.scrollTo(tree.model()->index(row, 0)); });
    // Reads the row's position after the scrolling, and clicks at the right edge, whatever the
    // indent or the length of the text.
    user.Do([&] { twtest::ClickAt(tree.viewport(), {tree.viewport()->width() - 1, tree.RowRect(row).center().y()}); });
    if (Document().Selection() != &Node(thing))
        throw CannotDo("the click did not select the row");
}

std::vector<std::string> ServerWindowTest::ChildrenOf(const Thing& thing)
{
    COutlineItem& item = ItemOf(thing);
    Expand(item);
    std::vector<std::string> texts;
    for (const outline::Item* child : item.Children())
        texts.push_back(child->ShownText().toStdString());
    return texts;
}

// Climbs to the adapter first, so branches open from the top down before the node itself is looked
// up. A holder without a row is skipped: with devices hidden, a medium is still found below its
// opened adapter.
COutlineItem* ServerWindowTest::Reveal(const CDeviceNode* node)
{
    if (!node)
        return nullptr;
    if (COutlineItem* parent = Reveal(ParentOf(*node)))
        Expand(*parent);
    const std::vector<COutlineItem*> items = Tree().ItemsWithData(node);
    return items.empty() ? nullptr : items.front();
}

COutlineItem& ServerWindowTest::ItemOf(const Thing& thing)
{
    // `Node` throws first if the server lacks the thing, so the error below means that the tree
    // does not show it.
    if (COutlineItem* item = Reveal(&Node(thing)))
        return *item;
    throw CannotDo("the tree has no row for it");
}

void ServerWindowTest::Expand(COutlineItem& item)
{
    if (!item.IsExpanded())
        user.Do([&] { Tree().ExpandItem(Tree().RowOf(&item), &item); });
}

} // namespace unitdesk
