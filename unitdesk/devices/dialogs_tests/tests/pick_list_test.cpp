/*
 * Tests the list and the combo box of device nodes directly, without a dialog around them, on
 * nodes of the demo server.
 */
#include "unitdesk/devices/dialogs/device_pick_list.h"
#include "unitdesk/devices/dialogs_tests/tests/dialogs_test.h"

namespace unitdesk {
namespace {

using PickList = DialogsTest;

TEST_F(PickList, RemovingSelectsANeighbourOnlyWhenAsked)
{
    StartOnDemoServer();
    CDevicePickList list(0, PickMode::Single);
    CDevicePickCombo combo;
    // Selecting or removing from code must not look like a choice made by the operator.
    list.OnSelectionChange([] { ADD_FAILURE() << "the operator did nothing"; });
    // Slot 2 goes in twice, so a search for it must return the first of its two places.
    for (const int slot : {2, 3, 2, 4}) {
        list.AddNode(Node(Slot(slot)));
        combo.AddNode({}, &Node(Slot(slot)));
    }
    EXPECT_EQ(list.FindNodeIndex(&Node(Slot(2))), 0);
    EXPECT_EQ(combo.FindNodeIndex(&Node(Slot(4))), 3);

    list.SelectItem(3);
    // An index of -1 means the current entry. Removing the last one, 3, moves the selection to 2;
    // with false nothing is selected, and a further -1 then removes nothing.
    list.RemoveItem(-1, true);
    EXPECT_EQ(list.CurrentIndex(), 2);
    list.RemoveItem(-1, false);
    EXPECT_FALSE(list.HasCurrentItem());
    list.RemoveItem(-1, true);
    EXPECT_EQ(list.count(), 2);

    // The combo box returns the index that is selected afterwards, or -1 for none.
    EXPECT_EQ(combo.RemoveItem(3, true), 2);
    EXPECT_EQ(combo.RemoveItem(-1, false), -1);
    EXPECT_EQ(combo.count(), 2);
}

TEST_F(PickList, ShowsNoSelectionWithoutAModeAndNothingOfAFreedNode)
{
    StartOnDemoServer();
    CDevicePickList list;
    const QImage empty = list.grab().toImage();
    list.AddNode(Node(Slot(2)));
    const QImage filled = list.grab().toImage();
    EXPECT_NE(filled, empty);

    list.SelectItem(0);
    // Without a pick mode a selected entry is neither reported nor painted.
    EXPECT_EQ(list.GetCurrentNode(), nullptr);
    EXPECT_EQ(list.grab().toImage(), filled);

    Meanwhile([&] { tapeServer.Remove("FS1", {1, 1}); });
    // The entry outlives its node but yields null and paints as blank, and a search for null must
    // not match it.
    EXPECT_EQ(list.GetItemNode(0), nullptr);
    EXPECT_EQ(list.FindNodeIndex(nullptr), -1);
    EXPECT_EQ(list.grab().toImage(), empty);
}

} // namespace
} // namespace unitdesk
