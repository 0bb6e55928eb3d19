/*
 * Drives a column window holding a real outline list with simulated mouse input, and checks the
 * widths, the scroll offset and the list's geometry that result. The fixture starts each test with
 * three columns of 80 in a window 300 wide, so the edges lie at 80, 160 and 240.
 */
#include "testing/operator/operator_test.h"
#include "unitdesk/shell/columns/column_window.h"
#include "unitdesk/shell/outline/outline_list.h"
#include "unitdesk/shell/support/res_library.h"

using namespace unitdesk;

namespace {

class ColumnWindow : public twtest::OperatorTest {
protected:
    ColumnWindow()
    {
        LoadResLibrary();
        list = new CImageOutlineList;
        list->Create(0, {}, &columns, 101);
        columns.Create(3, {6, 6, 300, 120}, &view, 100, list);
        for (int index = 0; const char* heading : {"Device", "Group", "Status"}) {
            columns.SetColumnText(index, heading);
            columns.SetColumnWidth(index++, 80);
        }
        list->InsertItem(nullptr, {.text = "Adapter"});
        list->ExpandItem(0, nullptr);
        view.resize(312, 132);
        user.Show(&view);
    }

    ~ColumnWindow() override { FreeResLibrary(); }

    // Positions are in the column window's own coordinates, and the default y lies within the
    // headings. The move cannot be left out, since it is what shifts the sizing line that the
    // release reads.
    void Drag(int from, int to, int y = 4)
    {
        user.Do([&] {
            QTest::mousePress(&columns, Qt::LeftButton, {}, {from, y});
            QTest::mouseMove(&columns, {to, y});
            QTest::mouseRelease(&columns, Qt::LeftButton, {}, {to, y});
        });
    }

    QWidget view;
    // Declared after its parent so that it is destroyed first; otherwise the parent would try to
    // delete a member.
    CColumnWnd columns;
    CImageOutlineList* list;
};

TEST_F(ColumnWindow, DraggingAnEdgeSizesItsColumnWithinLimits)
{
    const struct {
        // The edge is at 160: 165 is just within reach and 166 is not. Dragging to 10 stops at the
        // minimum of 5, dragging to 900 stops at the window's edge, 300 - 80 = 220, and y = 40
        // lies below the headings.
        int from, to, y, width;
    } drags[] = {{165, 185, 4, 100}, {166, 186, 4, 80}, {160, 10, 4, 5}, {160, 900, 4, 220}, {160, 200, 40, 80}};
    for (const auto& [from, to, y, width] : drags) {
        columns.SetColumnWidth(1, 80);
        Drag(from, to, y);
        EXPECT_EQ(columns.GetColumnWidth(1), width) << from << " to " << to;
        EXPECT_EQ(list->HorizontalExtent(), width + 160);
    }
}

TEST_F(ColumnWindow, OfTwoCloseEdgesTheLaterIsTaken)
{
    columns.SetColumnWidth(1, 5);
    Drag(81, 111);
    EXPECT_EQ(columns.GetColumnWidth(0), 80);
    EXPECT_EQ(columns.GetColumnWidth(1), 35);
}

TEST_F(ColumnWindow, HeadingsFollowTheList)
{
    user.Do([&] { columns.SetColumnWidth(2, 300); });
    list->horizontalScrollBar()->setValue(30);
    EXPECT_EQ(columns.ScrollOffset(), 30);
    // Scrolled by 30, the first column's edge appears at 50 and its left side at -30, so a line
    // dropped at 60 gives a width of 90.
    Drag(50, 60);
    EXPECT_EQ(columns.GetColumnWidth(0), 90);
    user.Do([&] { columns.resize(600, 100); });
    // The columns now total 90 + 80 + 300 = 470 and fit into 600, so the list scrolls back and the
    // headings have to follow.
    EXPECT_EQ(columns.ScrollOffset(), 0);
    EXPECT_EQ(list->geometry(), QRect(0, columns.HeadingHeight(), 600, 100 - columns.HeadingHeight()));
}

TEST_F(ColumnWindow, RefusesColumnsThatDoNotExist)
{
    for (const int index : {-1, 3}) {
        EXPECT_EQ(columns.SetColumnWidth(index, 10), -1);
        EXPECT_EQ(columns.SetColumnText(index, "Owner"), -1);
        EXPECT_EQ(columns.GetColumnWidth(index), 0);
    }
}

} // namespace
