/*
 * Tests for the tab window and the tabbed dialog, driven by simulated clicks and keys. The first
 * fixture builds three tabs, the middle one disabled and without a page, and collects page and
 * parent messages in one log, so that their order can be checked as well. The dialog tests use a
 * placeholder of fixed size, which makes the expected page rectangles exact.
 */
#include "twstatus/controls/tabs/tabbed_dialog.h"

#include "platform/ui/commands.h"
#include "platform/ui/layout.h"
#include "testing/operator/operator_test.h"

#include <QLineEdit>
#include <QTest>

namespace twstatus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kTabs = 7;
constexpr int kField = 1001;
constexpr int kMenu = 30;

class TabWindowTest : public twtest::OperatorTest {
protected:
    TabWindowTest()
    {
        ui::SetLayout(&jobs, ui::Form{"&Name:", ui::Control<QLineEdit>(kField)});
        ui::Handle<WM_TABSELCHANGED>(&parent, [this](const WM_TABSELCHANGED& changed) {
            log << QString("control %1 chose %2").arg(changed.control).arg(changed.tab);
        });
        ui::Handle<WM_TABPAGEHIDE>(&jobs, [this](const WM_TABPAGEHIDE& hide) {
            log << (hide.shown == &media ? "jobs gave way to media" : "jobs hidden");
        });
        ui::Handle<WM_TABPAGESHOW>(&media, [this](const WM_TABPAGESHOW& show) {
            log << (show.hidden == &jobs ? "media followed jobs" : "media shown");
        });
        tabs.Create(&parent, {0, 0, 320, 200}, kTabs);
        tabs.SetTabCount(3);
        tabs.SetTab(0, 60, "Jobs", &jobs, true);
        tabs.SetTab(1, 60, "Servers", nullptr, false);
        tabs.SetTab(2, CTWTabWnd::kMeasure, "Media pools", &media, true);
        // This selection leaves the log empty, since only hiding jobs or showing media is
        // recorded.
        tabs.SelectTab(0);
        user.Show(&parent);
    }

    void Click(int tab, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(&tabs, button, {}, tabs.LayoutTabs().TabRect(tab).center());
    }

    // Members are destroyed in reverse, so tabs goes before the pages, parent and resources that
    // it refers to.
    ui::Resources resources;
    QWidget parent;
    twtest::Window window{&parent};
    QWidget jobs, media;
    CTWTabWnd tabs{resources};
    QStringList log;
};

TEST_F(TabWindowTest, AClickOnAnotherEnabledTabTellsPagesAndParent)
{
    Click(0);
    Click(1);
    // Row 33 misses the tab by one pixel; row 32 still hits it.
    twtest::ClickAt(&tabs, {160, 33});
    EXPECT_THAT(log, IsEmpty());

    twtest::ClickAt(&tabs, {160, 32});
    EXPECT_THAT(log, ElementsAre("jobs gave way to media", "media followed jobs", "control 7 chose 2"));
    EXPECT_FALSE(jobs.isVisible());
    // The 14 is the margin 6, the page margin 6 and 2 more; the same on the right leaves 320 - 28
    // = 292.
    EXPECT_EQ(media.geometry(), QRect(14, 45, 292, 137));
}

TEST_F(TabWindowTest, ArrowsSkipDisabledTabsAndWrapAndTabEntersThePage)
{
    // Any button gives the tabs the focus, but the middle one selects nothing.
    Click(0, Qt::MiddleButton);
    std::vector<int> visited;
    // From 0, Right passes the disabled 1 to 2, Down wraps to 0, Left wraps to 2, and Up passes 1
    // again to 0.
    for (const auto key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        window.Press(key);
        visited.push_back(tabs.CurrentTab());
    }
    EXPECT_THAT(visited, ElementsAre(2, 0, 2, 0));

    log.clear();
    tabs.EnableTab(2, false);
    // Both other tabs are now disabled, so the step comes round to tab 0 and ChooseTab does
    // nothing.
    window.Press(Qt::Key_Right);
    EXPECT_THAT(log, IsEmpty());

    window.Press(Qt::Key_Tab);
    EXPECT_TRUE(window.HasFocus(kField));
}

TEST_F(TabWindowTest, BadArgumentsChangeNothing)
{
    EXPECT_EQ(tabs.SetTabCount(0), -1);
    EXPECT_EQ(tabs.SetTab(3, 60, "More", nullptr, true), -1);
    EXPECT_EQ(tabs.SetTab(0, 0, "None", nullptr, true), -1);
    EXPECT_EQ(tabs.SetTab(0, -2, "Less", nullptr, true), -1);
    EXPECT_EQ(tabs.SetTab(0, CTWTabWnd::kMeasure, {}, nullptr, true), -1);
    EXPECT_EQ(tabs.SelectTab(1), -1);
    // The indexes just outside 0 to 2. EnableTab and SetTabMenu return nothing, so they only have
    // to ignore them.
    for (const int index : {-1, 3}) {
        EXPECT_EQ(tabs.SelectTab(index), -1);
        EXPECT_EQ(tabs.GetTabPage(index), nullptr);
        tabs.EnableTab(index, false);
        tabs.SetTabMenu(index, kMenu, &parent);
    }
    EXPECT_EQ(tabs.CurrentTab(), 0);
    EXPECT_EQ(tabs.Tab(0)->caption, "Jobs");
}

TEST_F(TabWindowTest, WidthsAndMarginsCanChange)
{
    tabs.EqualizeTabWidths();
    EXPECT_EQ(tabs.LayoutTabs().TabRect(0).width(), CTWTabWnd::MeasureTabText("Media pools") + 5);
    tabs.SetMargins(0, -1);
    // The x margin drops from 6 to 0, so the page moves from 14 to 8; y keeps its 45.
    EXPECT_EQ(jobs.pos(), QPoint(8, 45));
}

TEST_F(TabWindowTest, OnlyTheCurrentTabOpensItsMenu)
{
    using namespace ui::menu;
    resources.AddMenu(kMenu, {Popup("Tab", {Item("&Refresh", 500)})});
    ui::Bind(&jobs, 500, {[this] { log << "refreshed"; }});
    tabs.SetTabMenu(0, kMenu, &jobs);
    tabs.SetTabMenu(2, kMenu, &jobs);

    // Tab 2 has the menu too but is not current; the right click neither opens it nor selects the
    // tab.
    user.Do([&] { Click(2, Qt::RightButton); });
    user.Do([&] { Click(0, Qt::RightButton); }, [](twtest::Window& menu) { menu.Click("Refresh"); });
    EXPECT_THAT(log, ElementsAre("refreshed"));
}

struct Options : CTabbedDialog {
    explicit Options(QWidget* parent) : CTabbedDialog(900, 10, 2, parent)
    {
        using namespace ui;
        auto* placeholder = Control<QWidget>(10);
        placeholder->setFixedSize(300, 200);
        SetLayout(this, Column{placeholder, Buttons{}});
    }
};

using TabbedDialogTest = twtest::OperatorTest;

TEST_F(TabbedDialogTest, CentresItsPagesAndLeavesThemToItsParent)
{
    QWidget parent;
    QLabel small("A small page"), wide("A wide page");
    // An explicit size sets WA_Resized, so PlacePage skips adjustSize and starts from these sizes.
    small.resize(101, 50);
    wide.resize(500, 50);
    {
        Options options(&parent);
        options.SetDialogTab(0, CTWTabWnd::kMeasure, "Small", &small, true);
        options.SetDialogTab(1, CTWTabWnd::kMeasure, "Wide", &wide, true);
        EXPECT_EQ(options.SetDialogTab(2, 80, "None", nullptr, true), -1);
        EXPECT_EQ(options.SetInitialTab(2), -1);
        options.SetInitialTab(1);
        user.Do([&] { options.DoModal(); },
                [&](twtest::Dialog& dialog) {
                    EXPECT_EQ(options.Tabs().geometry(), dialog.Get(10)->geometry());
                    // Each side takes 6 of the 300 (margin 1, page margin 3 and 2 more), so 288
                    // remain and the page of 500 is cut to that.
                    EXPECT_EQ(wide.geometry(), QRect(6, 88, 288, 50));
                    options.Tabs().SelectTab(0);
                    EXPECT_EQ(small.geometry(), QRect(99, 88, 101, 50));
                    dialog.Ok();
                });
    }
    EXPECT_EQ(small.parentWidget(), &parent);
    EXPECT_TRUE(small.isHidden());
}

TEST_F(TabbedDialogTest, DoesNotOpenWithATabThatCannotBeMade)
{
    Options options(nullptr);
    // SetTab refuses a width of 0, so CreateTabWindow fails and OnInitDialog cancels.
    options.SetDialogTab(1, 0, "No width", nullptr, true);
    user.Do([&] { EXPECT_EQ(options.DoModal(), ui::Outcome::Cancel); });
}

} // namespace
} // namespace twstatus
