/*
 * Feeds device reports through the document to a status view and checks its rows, cells, painting
 * and column widths. One test creates further views beside the fixture's, to see what a closing
 * view leaves in the settings.
 */
#include "unitdesk/shell/support/settings.h"
#include "unitdesk/shell/views/status_table.h"
#include "unitdesk/shell/views/status_view.h"
#include "unitdesk/shell/views/tests/views_test.h"

using namespace unitdesk;
using testing::ElementsAre;

namespace {

class StatusView : public ViewsTest {
protected:
    CDeviceList& List() const { return view.Table().List(); }

    // Created after the document in the base class and destroyed before it, since the view refers
    // to it.
    CTSStatusView view{doc};
};

TEST_F(StatusView, ListsAllDevicesAtOnceAndRepaintsTheOneThatChanges)
{
    view.resize(700, 220);
    user.Show(&view);
    user.Do([this] { ReportServer(); });
    EXPECT_THAT(Rows(List()),
                ElementsAre("NARROW", ".NORVIK Library", "..NORVIK Bay 2", "..NORVIK Bay 3", "WIDE", ".NORVIK Solo"));

    const QImage idle = view.grab().toImage();
    auto busy = LibraryDrive(2);
    busy.deviceFlags = tape::device_flag::kInUse;
    busy.operation = tape::Operation::Writing;
    busy.owner = "Nightly backup of the accounts server";
    user.Do([&] { Report(busy); });
    EXPECT_NE(view.grab().toImage(), idle);
    // Row 2 is Bay 2, behind NARROW and the library.
    EXPECT_EQ(CStatusColumnWnd::CellsOf(*NodeOf(List().GetItemAtRow(2))),
              QStringList({"MAIN", "In use", "Writing", QString::fromStdString(busy.owner)}));

    Toggle(List(), "Library");
    // Closing the library hides its two drives: 6 - 2 = 4. Toggling Bay 2, which has no children,
    // changes nothing.
    EXPECT_EQ(List().RowCount(), 4);
    Toggle(List(), "Library");
    Toggle(List(), "Bay 2");
    EXPECT_EQ(List().RowCount(), 6);
    EXPECT_EQ(doc.Selection(), nullptr);
}

TEST_F(StatusView, ADriveFollowsItsParent)
{
    doc.ApplyAdapter({.board = "NARROW"});
    // The drive names a changer that is not known yet, so it stands below the adapter until the
    // library arrives.
    Report(LibraryDrive(2));
    EXPECT_THAT(Rows(List()), ElementsAre("NARROW", ".NORVIK Bay 2"));
    Report(Library());
    Report(LibraryDrive(3));
    EXPECT_THAT(Rows(List()), ElementsAre("NARROW", ".NORVIK Library", "..NORVIK Bay 2", "..NORVIK Bay 3"));

    auto orphan = Library();
    // Adapter 9 does not exist; the library loses its row, and its drives go with it.
    orphan.adapter = 9;
    Report(orphan);
    EXPECT_THAT(Rows(List()), ElementsAre("NARROW"));
    doc.SetServer("");
    EXPECT_EQ(List().RowCount(), 0);
}

TEST_F(StatusView, TheLastOneClosedLeavesItsWidths)
{
    Settings().WriteInt(kPreferences, "OwnerWidth", -3);
    // The temporary view ends with this statement and stores its widths, which `next` then loads.
    // The invalid -3 becomes the minimum width.
    CTSStatusView(doc).Table().SetColumnWidth(1, 55);
    const CTSStatusView next(doc);
    std::vector<int> widths;
    for (const CColumnInfo& column : next.Table().Columns())
        widths.push_back(column.width);
    EXPECT_THAT(widths, ElementsAre(200, 55, 100, 100, CColumnWnd::kMinimumColumnWidth));
}

} // namespace
