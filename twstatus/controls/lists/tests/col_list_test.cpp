/*
 * Drives a column list in a host window with simulated mouse and key input and compares its rows,
 * widths, pixels and messages with what is expected. The fixture's `Create` builds the list and
 * installs handlers that write each message of interest to `told` as a word, so that tests can
 * check both what was sent and in which order. Tests on the fixture's list call it first; the last
 * test builds a list of its own.
 */
#include "twstatus/controls/lists/col_list.h"

#include "platform/ui/layout.h"
#include "testing/operator/operator_test.h"

namespace twstatus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kList = 5051;
constexpr unsigned kUsual = CLS_FRAME3D | CLS_HSCROLL | CLS_NOTIFY | CLS_AUTOSORT | CLS_KEEPSEL;
enum { kName, kCount, kHidden };

class ColumnList : public twtest::OperatorTest {
protected:
    /// Two columns of 100 pixels and a hidden one.
    void Create(unsigned style)
    {
        // A failed `ASSERT_TRUE` leaves only this function, not the test that called it.
        ASSERT_TRUE(list.CreateColList(3, &host, kList, style));
        list.SetColumnTitle(kName, "Server");
        list.SetColumnTitle(kCount, "Files");
        list.SetColumnWidth(kName, 100);
        list.SetColumnWidth(kCount, 100);
        list.SetColumnType(kCount, ColumnType::Number);
        list.SetColumnAlign(kCount, COLF_RIGHT);
        // The hidden column's width is not set here. Its right edge falls on that of the second
        // column, and as the later one it would win the search for a draggable edge if it could be
        // resized.
        list.SetColumnStyle(kHidden, COLF_NOSIZE);
        // Deliberately out of order, so that the tests can see the list sort them.
        for (const char* text : {"FS2\t3\tc", "FS1\t70000\tb", "FS3\t40000\t"})
            list.List().InsertRow(text);
        ui::SetLayout(&host, ui::Column{&list});
        host.resize(320, 150);
        user.Show(&host);
        ui::Handle<WM_LISTCOMMAND>(&host, [this](const auto& message) {
            // Focus notifications have higher codes and are left out, as they would mix with the
            // entries under test.
            if (message.control == kList && message.code <= LBN_DBLCLK)
                told << (message.code == LBN_DBLCLK ? "open" : "select");
        });
        ui::Handle<WM_COLLISTCOLCLICK>(&host, [this](const auto& m) { told << QString("title %1").arg(m.column); });
        ui::Handle<WM_COLLISTMARK>(&host, [this](const auto& m) { told << (m.mark ? "marked" : "unmarked"); });
        ui::Handle<WM_COLLISTRCLICK>(&host, [this](const auto&) { told << "menu"; });
    }

    QString Names() const
    {
        QStringList names;
        for (int row = 0; row < list.List().GetCount(); ++row)
            names << list.GetCellText(row, kName);
        return names.join(u' ');
    }

    /// Presses the button in the header at the first x and releases it at the last.
    void Drag(std::initializer_list<int> path)
    {
        // The header is whatever child lies at this point, so the list must be laid out before a
        // drag.
        QWidget* header = list.childAt(10, 10);
        user.Do([&] {
            // A path of one x makes a plain click; an empty path is not allowed, as its first and
            // last elements are read.
            QTest::mousePress(header, Qt::LeftButton, {}, {*path.begin(), 5});
            for (const int x : path)
                QTest::mouseMove(header, {x, 5});
            QTest::mouseRelease(header, Qt::LeftButton, {}, {path.end()[-1], 5});
        });
    }

    // Rows are one pixel higher than the system font, and 8 pixels down is inside the row. At a
    // font height of 16, row 2 covers y 34 to 50 and the point is at 42. The list must not be
    // scrolled down.
    QPoint At(int x, int row) const { return {x, row * (SystemFontHeight() + 1) + 8}; }
    void Click(int x, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        user.Do([&] { QTest::mouseClick(list.List().viewport(), button, {}, At(x, row)); });
    }
    QColor Pixel(int x, int row) const { return list.List().viewport()->grab().toImage().pixelColor(At(x, row)); }

    QStringList told;
    QWidget host;
    // Declared after `host` and so destroyed before it; a parent that went first would try to
    // delete this child, which is not on the heap.
    CColumnList list;
    twtest::Window window{&host};
};

TEST_F(ColumnList, ATitleSortsOnceAndTheSelectionStaysWithItsRow)
{
    Create(kUsual);
    EXPECT_THAT(window.Items(kList), ElementsAre("FS1\t70000", "FS2\t3", "FS3\t40000"));
    // The rows already stand by this column, and with `false` the call is expected to decline.
    EXPECT_EQ(list.SortByColumn(kName, false), kListError);
    window.Choose(kList, "FS1");
    // x = 150 is in the second title, which spans 100 to 200. The second click must leave the
    // order as it is.
    Drag({150});
    Drag({150});
    EXPECT_EQ(Names(), "FS2 FS3 FS1");
    // FS1 went from row 0 to row 2 and took the selection along, without another "select" below.
    EXPECT_EQ(list.List().GetCurSel(), 2);
    EXPECT_THAT(told, ElementsAre("select", "title 1", "title 1"));
}

TEST_F(ColumnList, KeysOrderSortedAndLaterRowsAlike)
{
    Create(0);
    // Selected only so that the last line can show the selection gone: this list lacks
    // `CLS_KEEPSEL`.
    list.List().SetCurSel(0);
    // Sorting by name now uses the hidden cells, c before b before the empty one, and equal cells
    // are then ordered by count.
    list.SetColumnSortKey(kName, kHidden, SortOrder::Descending);
    list.SetKeyColumn(kCount, SortOrder::Ascending);
    list.SortByColumn(kName, true);
    for (const char* text : {"TEN\t10\tb", "NINE\t 9\tb", "TIE\t+9 files\tb", "NONE\tx\tb", "MINUS\t-5\tb"})
        list.List().InsertRow(text);
    // Among the rows with b, the counts run -5, x, 9, 9, 10, 70000: text without a number ranks
    // between -5 and 9, and "+9 files" ties with " 9", so NINE and TIE keep their order of
    // arrival.
    EXPECT_EQ(Names(), "FS2 MINUS NONE NINE TIE TEN FS1 FS3");
    list.SortByColumn(kName, true);
    EXPECT_EQ(Names(), "FS2 MINUS NONE NINE TIE TEN FS1 FS3");
    EXPECT_EQ(list.List().GetCurSel(), kListError);
}

TEST_F(ColumnList, SeveralSelectedRowsSurviveSorting)
{
    Create(kUsual | CLS_EXTSEL);
    list.SelectRowRange(true, 0, 1);
    list.SortByColumn(kCount, false);
    // Rows 0 and 1 were FS1 and FS2. By count the order is FS2, FS3, FS1, which puts them at 2 and
    // 0.
    EXPECT_THAT(list.GetSelRows(), ElementsAre(0, 2));
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(ColumnList, RowsAreChangedFoundAndDeleted)
{
    Create(kUsual);
    // The tab before an empty last cell stays, so the cell can be set again.
    EXPECT_EQ(list.SetCellText(2, kCount, "1", false), 2);
    EXPECT_EQ(list.SetCellText(2, kCount, "9", false), 2);
    EXPECT_EQ(list.FindRow("FS3\t9\t"), 2);
    list.SetRowData(2, 77);
    // With `true` the row moves to its sorted place: "A" goes from row 2 to row 0, and its data
    // must go with it.
    list.SetCellText(2, kName, "A", true);
    EXPECT_EQ(list.GetRowData(0), 77);
    // There are three rows, so row 3 does not exist.
    EXPECT_EQ(list.GetRowData(3), -1);

    // The given index counts here, not the sort order.
    EXPECT_EQ(list.List().InsertRowAt(1, "SHORT\t1"), 1);
    // No tab follows the last cell of this row, unlike the FS3 row above, so the change is
    // refused; the hidden cell is missing altogether.
    EXPECT_EQ(list.SetCellText(1, kCount, "2", false), kListError);
    EXPECT_EQ(list.SetCellText(1, kHidden, "2", false), kListError);
    list.List().SetCurSel(1);
    // The result is the number of rows left.
    EXPECT_EQ(list.DeleteRow(1), 3);
    EXPECT_EQ(list.List().GetCurSel(), kListError);
    // With three rows, index 3 appends and 4 is out of range.
    EXPECT_EQ(list.InsertEmptyRow(4), kListError);
    EXPECT_EQ(list.GetRowText(list.InsertEmptyRow(3)), "\t\t");
    // The space at the end comes from the new row's empty name.
    EXPECT_EQ(Names(), "A FS1 FS2 ");
    EXPECT_EQ(list.SetColumnWidth(3, 10), kListError);
}

TEST_F(ColumnList, ATitleThatWasLeftOrCannotBePressedGivesNoClick)
{
    Create(kUsual);
    // Pressed on the second title, moved to the first and back: returning before the release does
    // not revive the click.
    Drag({150, 50, 150});
    list.SetColumnAlign(kCount, COLF_NOPRESS);
    Drag({150});
    EXPECT_THAT(told, IsEmpty());
}

TEST_F(ColumnList, EdgesAreDraggedFromTheColumnsOwnLeftEdge)
{
    Create(kUsual | CLS_MARKCOLUMN);
    // Less the 20 pixel marker column, the press is at 203, three past the edge at 200. The
    // distance is kept, so moving by 20 widens the column by exactly 20.
    Drag({223, 243});
    EXPECT_EQ(list.Columns()[kCount].width, 120);
    // The edge is now at 240. Dragging it left of the column's own start would give a negative
    // width, so the minimum applies.
    Drag({240, 30});
    EXPECT_EQ(list.Columns()[kCount].width, kMinimumColumnWidth);
    // Edges are at 100 and 105 and the press is at 101. The later column wins although the other
    // edge is closer, and grows from 5 by 40.
    Drag({121, 161}); // near two edges
    EXPECT_EQ(list.Columns()[kCount].width, 45);

    // Makes the columns wider than the window, so that the list can scroll sideways.
    user.Do([&] { list.SetColumnWidth(kCount, 400); });
    list.List().horizontalScrollBar()->setValue(50);
    // Selecting a row must not undo the sideways scrolling; otherwise the next press would miss
    // the edge.
    Click(60, 1);
    // 70 plus 50 scrolled less 20 for the marker is 100, right on the first column's edge.
    Drag({70, 80});
    EXPECT_EQ(list.Columns()[kName].width, 110);
}

TEST_F(ColumnList, TheMouseSelectsMarksAndAsksForAMenu)
{
    Create(kUsual | CLS_MARKCOLUMN | CLS_RCLICKNOTIFY);
    // x = 9 is in the marker column, where a right-click does nothing.
    Click(9, 0, Qt::RightButton);
    EXPECT_THAT(told, IsEmpty());
    Click(60, 2, Qt::RightButton);
    EXPECT_EQ(list.List().GetCurSel(), 2);
    user.Do([&] { twtest::DoubleClickAt(list.List().viewport(), At(9, 0)); });
    window.DoubleClick(kList, "FS2");
    window.Press(Qt::Key_Down);
    // The right-click gives the first two entries, each double click the next three, and the key
    // the last.
    EXPECT_THAT(told, ElementsAre("select", "menu", "select", "marked", "open", "select", "marked", "open", "select"));
    EXPECT_NE(Pixel(9, 0), Qt::white);
    // Row 2 is selected by now, yet its marker cell stays unpainted; row 0 keeps its mark without
    // being selected.
    EXPECT_EQ(Pixel(9, 2), Qt::white);
}

TEST_F(ColumnList, WithSeveralSelectableTheMarkShowsTheSelection)
{
    Create(kUsual | CLS_MARKCOLUMN | CLS_EXTSEL);
    Click(100, 1);
    // The selected row's text keeps a white background, as the mark alone shows the selection
    // here.
    EXPECT_EQ(Pixel(100, 1), Qt::white);
    EXPECT_TRUE(list.GetRowMark(1));
    EXPECT_FALSE(list.GetRowMark(0));
}

TEST_F(ColumnList, TheClickThatDeselectsTheLastRowIsReportedLikeAnyOther)
{
    Create(kUsual | CLS_MARKCOLUMN | CLS_MULTISEL | CLS_RCLICKNOTIFY);
    Click(9, 1);
    Click(9, 1);
    // Emptying `told` here keeps the second half's entries apart.
    EXPECT_THAT(std::exchange(told, {}), ElementsAre("select", "marked", "select", "unmarked"));
    Click(60, 1);
    // With `CLS_MULTISEL` a right-click toggles the row too, so this one takes away what the click
    // before it selected.
    Click(60, 1, Qt::RightButton);
    EXPECT_THAT(list.GetSelRows(), IsEmpty());
    EXPECT_THAT(told, ElementsAre("select", "select", "menu"));
}

TEST_F(ColumnList, PicturesShowThroughTheirMasks)
{
    Create(kUsual | CLS_PICTURES);
    QPixmap both(32, 16);
    both.fill(Qt::red);
    // The right half is the mask: black lets the picture through, white keeps the background. Each
    // temporary painter ends with its statement, so the next can open the same pixmap.
    QPainter(&both).fillRect(16, 0, 8, 16, Qt::black);
    QPainter(&both).fillRect(24, 0, 8, 16, Qt::white);
    list.SetCellPicture(0, kName, both);
    // The same picture and mask, passed as two pixmaps instead of side by side in one.
    list.SetCellPicture(1, kName, both.copy(0, 0, 16, 16), both.copy(16, 0, 16, 16));
    // The text "Z" has no second cell, so the picture set for it must not show.
    list.SetCellPicture(list.List().InsertRow("Z", true), kCount, both);
    user.Settle();
    for (const int row : {0, 1}) {
        EXPECT_EQ(Pixel(4, row), Qt::red);
        EXPECT_EQ(Pixel(13, row), Qt::white);
    }
    EXPECT_EQ(Pixel(104, 3), Qt::white);
}

TEST_F(ColumnList, TheProgramsListNeedsAColumnAndTakesItsMarksFromTwres)
{
    CJSColList own;
    // A list without columns is refused, and the same object can still be created afterwards.
    EXPECT_FALSE(own.CreateColList(0, &host, kList, 0));
    ASSERT_TRUE(own.CreateColList(1, &host, kList, CLS_MARKCOLUMN));
    own.SetRowMark(own.InsertEmptyRow(0), true);
    user.Show(&host);
    EXPECT_EQ(own.List().viewport()->grab().toImage().pixelColor(10, 9), QColor("#cf3b32"));
}

} // namespace
} // namespace twstatus
