/*
 * Drives the tree and the detail pane with simulated mouse input and device reports, then reads
 * back rows, selection, menus and pixels. `Open` writes the filter settings first, creates both
 * panes inside a main frame, and reports the demo records last, so that the rows arrive as
 * document hints. The tests then toggle branches, change single records and compare the indented
 * rows.
 */
#include "unitdesk/shell/support/settings.h"
#include "unitdesk/shell/views/context_menu.h"
#include "unitdesk/shell/views/detail_view.h"
#include "unitdesk/shell/views/tests/views_test.h"

using namespace unitdesk;
using testing::ElementsAre;

namespace {

class Frame : public ui::MdiFrame {
public:
    // Is the main window just for its own lifetime; the destructor clears the pointer so that
    // nothing reaches a dead frame.
    Frame() { ui::SetMainWindow(this); }
    ~Frame() override { ui::SetMainWindow(nullptr); }

    // Keeps the last prompt asked for, so that a test can compare it after a hover.
    int prompt = 0;

private:
    void ShowPrompt(int command) override { prompt = command; }
    void ShowHelp(std::uint32_t) override {}
};

class Browser : public ViewsTest {
protected:
    /// Opens the tree and the detail pane, with these lines as the settings of its filter.
    void Open(std::initializer_list<std::pair<const char*, const char*>> filter = {})
    {
        // `Filter1` is both the entry that names the filter and the section that holds its values,
        // so both are written before the browser is created.
        Settings().WriteString("Recent Filter List", "Filter1", "Mine");
        for (const auto& [key, value] : filter)
            Settings().WriteString("Filter1", key, value);
        auto* splitter = new QSplitter;
        browser = new CTSBrowser(doc, splitter);
        detail = new CTSView(doc, splitter);
        detail->SetPictureFlag(true);
        splitter->setSizes({240, 460});
        frame.Area().addSubWindow(splitter)->showMaximized();
        frame.resize(720, 400);
        user.Show(&frame);
        user.Do([this] { ReportServer(); });
    }

    CDeviceList& List() const { return browser->List(); }

    // The responders in `then` deal with the menu that the click opens.
    template <class... Then>
    void RightClick(QPoint point, Then... then)
    {
        user.Do([&] { QTest::mouseClick(List().viewport(), Qt::RightButton, {}, point); }, then...);
    }

    // Sends the move straight to the viewport, so the result does not depend on where the real
    // pointer is.
    void Hover(QPoint point)
    {
        QMouseEvent move(QEvent::MouseMove, point, List().viewport()->mapToGlobal(point), Qt::NoButton, {}, {});
        user.Do([&] { QApplication::sendEvent(List().viewport(), &move); });
    }

    // Belongs to the derived fixture, so it is destroyed, together with the panes inside it,
    // before the document of the base class that they refer to.
    Frame frame;
    CTSBrowser* browser = nullptr;
    CTSView* detail = nullptr;
};

TEST_F(Browser, AChangerListsItsDrivesWithTheirMediaAndThenItsSlots)
{
    Open();
    // WIDE, number 1, is reported before NARROW, number 0. The rows follow the numbers, while the
    // selection stays with WIDE.
    EXPECT_THAT(Rows(List()), ElementsAre("NARROW", ".NORVIK Library", "WIDE", ".NORVIK Solo"));
    EXPECT_EQ(doc.Selection(), doc.FindAdapterByName(FormatAdapterName(1))) << "the first to arrive";

    Toggle(List(), "Solo");
    Toggle(List(), "Library");
    // Drives come before slots, and Bay 2 before Bay 3 although it was reported later. WEEK2 is in
    // drive 2 and so stands below it instead of among the slots. Slots count from 0 in the record:
    // 9 is shown as Slot 10.
    EXPECT_THAT(Rows(List()),
                ElementsAre("NARROW", ".NORVIK Library", "..NORVIK Bay 2", "...Slot 2 - WEEK2", "..NORVIK Bay 3",
                            "..Slot 1 - WEEK1", "..Slot 10 - MONTH", "WIDE", ".NORVIK Solo", "..LOOSE"));
    EXPECT_EQ(doc.Selection(), doc.Nodes(kChangerKind).front());
    EXPECT_GT(detail->TotalSize().width(), 0);
}

TEST_F(Browser, MediaFollowTheEvents)
{
    Open();
    Toggle(List(), "Library");
    user.Do([this] { twtest::ClickAt(List().viewport(), PointOn(List(), "MONTH")); });
    // WEEK1 goes into drive 3. The next report names no drive, so slot 1 leaves Bay 2 and returns
    // to the changer's own slots under its new name. None of this may disturb the selected MONTH.
    ReportSlot({.slot = 0, .name = "WEEK1", .drive = 3});
    ReportSlot({.slot = 1, .name = "RENAMED"});
    ReportSlot({.slot = 4, .name = "NEW"});
    EXPECT_EQ(doc.Selection()->Media().MediaName, "MONTH");

    // Slot 9 held MONTH, the selected medium. With its row gone, the selection falls back to the
    // first row.
    ReportSlot({.slot = 9, .slotFlags = tape::slot_flag::kEmpty});
    EXPECT_THAT(Rows(List()),
                ElementsAre("NARROW", ".NORVIK Library", "..NORVIK Bay 2", "..NORVIK Bay 3", "...Slot 1 - WEEK1",
                            "..Slot 2 - RENAMED", "..Slot 5 - NEW", "WIDE", ".NORVIK Solo"));
    EXPECT_EQ(doc.Selection(), NodeOf(List().GetItemAtRow(0)));
    user.Settle();
}

TEST_F(Browser, ADeviceThatChangesAdapterTakesItsBranchAlongOrLosesIt)
{
    Open();
    Toggle(List(), "Solo");
    // No adapter is set here, so Solo moves from adapter 1 to adapter 0, and its open branch with
    // LOOSE goes with it.
    Report(Named(Drive(4), "Solo"));
    EXPECT_THAT(Rows(List()), ElementsAre("NARROW", ".NORVIK Library", ".NORVIK Solo", "..LOOSE", "WIDE"));

    // After this toggle WIDE receives the library without showing a row for it; the row appears
    // when WIDE is toggled again.
    Toggle(List(), "WIDE");
    auto moved = Library();
    moved.adapter = 1;
    Report(moved);
    EXPECT_THAT(Rows(List()), ElementsAre("NARROW", ".NORVIK Solo", "..LOOSE", "WIDE"));
    Toggle(List(), "WIDE");
    EXPECT_EQ(Rows(List()).back(), ".NORVIK Library");
}

TEST_F(Browser, ANewServerEmptiesBothPanes)
{
    Open();
    doc.SetServer("FS2");
    EXPECT_FALSE(browser->HasRows() || doc.Selection());
    EXPECT_EQ(detail->TotalSize(), QSize(0, 0));
    user.Settle();
}

TEST_F(Browser, WithoutDevicesTheMediaStandUnderTheAdapters)
{
    Open({{"Display Devices", "0"}});
    // Even WEEK2, which sits in a drive, stands directly below its adapter. Slot 10 follows Slot
    // 2, so the order is by number and not by text.
    const auto rows = ElementsAre("NARROW", ".Slot 1 - WEEK1", ".Slot 2 - WEEK2", ".Slot 10 - MONTH", "WIDE", ".LOOSE");
    EXPECT_THAT(Rows(List()), rows);
    // A refill builds the adapters closed. Opening them by hand must give the same rows as the
    // events did.
    browser->FillTree();
    EXPECT_THAT(Rows(List()), ElementsAre("NARROW", "WIDE"));
    Toggle(List(), "WIDE");
    Toggle(List(), "NARROW");
    EXPECT_THAT(Rows(List()), rows);
}

TEST_F(Browser, ADeviceComesAndGoesWithItsGroup)
{
    Open({{"Display Adapters", "0"}, {"Select Device Group", "1"}});
    // This filter lets through devices without a group: Solo has none, while the library and its
    // drives are in MAIN.
    EXPECT_THAT(Rows(List()), ElementsAre("NORVIK Solo"));
    Report(Library(""));
    EXPECT_THAT(Rows(List()), ElementsAre("NORVIK Library", "NORVIK Solo"));
    // Solo now belongs to SPARE, so the refill leaves it out.
    Report(Named(Drive(4), "Solo", "SPARE"));
    browser->FillTree();
    EXPECT_THAT(Rows(List()), ElementsAre("NORVIK Library"));
}

TEST_F(Browser, SerialNumbersReplaceTheNamesAndTheChoiceIsKept)
{
    Open({{"Display Adapters", "0"}, {"Display Devices", "0"}});
    browser->SetAlternativeNames(true);
    // Arrives after the switch, so rows added later must show the serial number too.
    ReportSlot({.slot = 2, .name = "WEEK3", .serial = "1003"});
    EXPECT_THAT(Rows(List()),
                ElementsAre("LOOSE", "Slot 1 - 1001", "Slot 2 - 1002", "Slot 3 - 1003", "Slot 10 - 1010"));
    // The first browser is still open, so the choice has to be stored when it is made and not on
    // closing.
    EXPECT_TRUE(CTSBrowser(doc).AlternativeNames());
}

TEST_F(Browser, TheContextMenuRunsTheWindowsCommandsOnTheClickedRow)
{
    Open();
    Toggle(List(), "Library");
    std::string loaded;
    // The handler reads the selection while the command runs, which shows that the right click
    // selected the row beforehand.
    ui::Bind(&frame, Command::Load, {[&] { loaded = doc.Selection()->Media().MediaName; }});

    // x = 5 is left of the text; a click there must select the row as well.
    RightClick({5, PointOn(List(), "Solo").y()});
    EXPECT_EQ(doc.Selection()->Device().Product, "Solo");
    RightClick(PointOn(List(), "WEEK1"), [](twtest::Window& menu) { menu.Click("Load..."); });
    EXPECT_EQ(loaded, "WEEK1");
}

TEST_F(Browser, TheContextMenuSeparatesOnlyTheSectionsThatOfferSomething)
{
    Open();
    const auto menuOf = [](const CDeviceNode* node) {
        std::vector<int> commands;
        for (const auto& item : ContextMenuOf(*node))
            commands.push_back(item.command);
        return commands;
    };
    auto library = Library();
    // These counts and the flag below bring in the commands that depend on the changer's state. A
    // command of 0 in the expected lists is a separator, so an adapter with its single section has
    // none.
    library.slotsInUse = library.importExportCount = 1;
    library.changerFlags = tape::changer_flag::kCanClean;
    EXPECT_THAT(menuOf(Report(library)),
                ElementsAre(40002, 40003, 40956, 40007, 40008, 40009, 40010, 0, 40011, 40012, 0, 40014, 0, 40016));
    EXPECT_THAT(menuOf(Report(LibraryDrive(3))), ElementsAre(40014, 0, 40016));
    EXPECT_THAT(menuOf(doc.Nodes(kAdapterKind).front()), ElementsAre(40016));
}

TEST_F(Browser, ARowShowsAStateThatItsTextDoesNot)
{
    Open();
    Toggle(List(), "Library");
    const QImage before = List().grab().toImage();
    // Slot and name are as before, so the difference between the pictures has to come from the
    // flag.
    user.Do([this] { ReportSlot({.slot = 0, .name = "WEEK1", .slotFlags = tape::slot_flag::kWriteProtected}); });
    EXPECT_NE(List().grab().toImage(), before);
}

TEST_F(Browser, AChildThatAsksForItsRowGetsItAtOnce)
{
    Open();
    DeviceRow row{.kind = RowKind::Medium, .flags = outline::kHasRow, .text = "X", .node = doc.Nodes(kMediaKind)[0]};
    List().AddDeviceChild(0, row);
    // The same node again must not give a second row.
    List().AddDeviceChild(0, row);
    EXPECT_THAT(Rows(List()), ElementsAre("NARROW", ".NORVIK Library", ".X", "WIDE", ".NORVIK Solo"));
}

TEST_F(Browser, TheDetailsScrollWhenThePaneIsTooSmall)
{
    Open();
    EXPECT_EQ(detail->verticalScrollBar()->maximum(), 0);
    user.Do([this] { frame.resize(720, 180); });
    // The range is the part that does not fit: 150 pixels of content in a pane 100 high would
    // leave 50 to scroll.
    EXPECT_EQ(detail->verticalScrollBar()->maximum(), detail->TotalSize().height() - detail->viewport()->height());
    const QImage top = detail->viewport()->grab().toImage();
    detail->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_NE(detail->viewport()->grab().toImage(), top);
}

TEST_F(Browser, TheContextMenuClosesWhenItsMediumGoes)
{
    Open();
    Toggle(List(), "Library");
    RightClick(PointOn(List(), "WEEK1"), [this](twtest::Window& menu) {
        // Slot 9 is a different medium, so the menu stays open. Slot 0 holds WEEK1, for which the
        // menu was opened, and emptying it closes the menu while this responder is still running.
        ReportSlot({.slot = 9, .slotFlags = tape::slot_flag::kEmpty});
        EXPECT_TRUE(menu.IsOpen());
        ReportSlot({.slot = 0, .slotFlags = tape::slot_flag::kEmpty});
        EXPECT_FALSE(menu.IsOpen());
    });
}

TEST_F(Browser, TheAddressPicturesHaveTips)
{
    Open();
    Toggle(List(), "Library");
    const auto tipAt = [this](int x, const char* row) {
        Hover({x, PointOn(List(), row).y()});
        // A missing tip counts as an empty text.
        return List().Tip() ? List().Tip()->TipText() : QString();
    };
    // A drive's row has the picture for the SCSI ID at x = 5 and the one for the LUN at x = 15. A
    // medium has no address, so the same place gives no tip.
    EXPECT_EQ(tipAt(5, "Bay 2"), LoadResString(Text::ScsiIdTip));
    EXPECT_EQ(tipAt(15, "Bay 2"), LoadResString(Text::LunTip));
    EXPECT_EQ(tipAt(15, "WEEK1"), "");
    EXPECT_EQ(frame.prompt, static_cast<int>(Text::TreePrompt));
}

} // namespace
