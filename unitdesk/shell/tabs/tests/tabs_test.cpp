/*
 * Checks the tab window alone and then inside a dialog. The first tests use fixed pixel positions,
 * clicks and a list of received messages to pin down layout, hits and refusals; the last runs a
 * small derived dialog and chooses its pages through the buttons behind the mnemonics.
 */
#include "unitdesk/shell/tabs/tab_dialog.h"

#include "testing/operator/operator_test.h"

namespace unitdesk {
namespace {

using testing::ElementsAre;

class TabsTest : public twtest::OperatorTest {
protected:
    TabsTest() { LoadResLibrary(); }
    ~TabsTest() override { FreeResLibrary(); }
};

TEST_F(TabsTest, OnlyAnotherEnabledTabBecomesCurrentAndTellsTheParent)
{
    QWidget parent;
    std::vector<int> told;
    ui::Handle<WM_TABCHANGED>(&parent, [&](const WM_TABCHANGED& changed) { told.push_back(changed.tab); });
    // Declared after its parent, so it is destroyed first and the parent never deletes this stack
    // object as a child.
    CUDTabWnd tabs;
    EXPECT_FALSE(tabs.Create(&parent, {0, 0, 300, 200}, 1, 0));
    ASSERT_TRUE(tabs.Create(&parent, {0, 0, 300, 200}, 1, 3));
    CUDTabSheet first, last;
    tabs.SetTabInfo(0, 60, "&General", &first, true);
    tabs.SetTabInfo(1, 60, "Dates", nullptr, false);
    tabs.SetTabInfo(2, 60, "&Counts", &last, true);
    EXPECT_EQ(tabs.SetCurrentTab(0), -1);
    user.Show(&parent);
    EXPECT_EQ(first.geometry(), QRect(11, 38, 278, 151));
    EXPECT_FALSE(last.isVisible());

    // The clicks meet the current tab 0, the disabled tab 1 and tab 2. Only the last changes
    // anything, so the parent hears of 2 after the 0 from SetCurrentTab above.
    for (const int x : {30, 100, 160})
        user.Do([&] { twtest::ClickAt(&tabs, {x, 15}); });
    EXPECT_EQ(tabs.SetCurrentTab(2), 2);
    EXPECT_EQ(tabs.SetCurrentTab(3), -1);
    EXPECT_THAT(told, ElementsAre(0, 2));
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(last.isVisible());

    tabs.resize(280, 180);
    // Again 22 less in width and 49 less in height than the tab window, as with 300 by 200 above.
    EXPECT_EQ(last.size(), QSize(258, 131));
}

TEST_F(TabsTest, ATabIsHitUpToItsEdges)
{
    CUDTabWnd tabs;
    tabs.SetTabCount(2);
    tabs.resize(300, 200);
    // The tabs are 86 pixels wide, from 6 to 91 and from 92 to 177, and are hit from y 6 to y 30.
    const std::pair<QPoint, int> cases[] = {{{5, 15}, -1},  {{6, 6}, 0},     {{91, 30}, 0}, {{92, 15}, 1},
                                            {{177, 15}, 1}, {{178, 15}, -1}, {{50, 5}, -1}, {{50, 31}, -1}};
    for (const auto& [point, tab] : cases)
        EXPECT_EQ(tabs.TabFromPoint(point), tab) << point.x() << "," << point.y();

    tabs.resize(14, 200);
    EXPECT_EQ(tabs.TabFromPoint({7, 15}), -1);
}

struct Sheet : CUDTabDialog {
    Sheet() : CUDTabDialog(nullptr, "WEEK1") {}

    ui::Outcome OnInitDialog() override
    {
        InitTabDialog();
        EXPECT_EQ(SetTabPageCount(5), 3);
        // Set before CreateTabPage, which reads the page's minimum size once.
        wide->setMinimumWidth(500);
        SetTabPage(0, Text::CapsIndicator, CreateTabPage(0, new CUDTabSheet));
        SetTabPage(1, Text::NumIndicator, CreateTabPage(1, wide));
        SetTabPage(2, Text::ScrollIndicator, CreateTabPage(2, new CUDTabSheet));
        SetTabPage(3, Text::IdlePrompt, nullptr);
        SelectTabPage(0);
        return ui::Outcome::Stay;
    }

    CUDTabSheet* wide = new CUDTabSheet;
};

TEST_F(TabsTest, TheDialogIsNamedAfterItsSubjectAndItsButtonsChoosePages)
{
    Sheet sheet;
    user.Do([&] { EXPECT_EQ(sheet.RunResDialog(), ui::Outcome::Ok); },
            [&](twtest::Dialog& dialog) {
                EXPECT_TRUE(dialog.Title().contains("WEEK1"));
                dialog.Click(LoadResString(Text::NumIndicator));
                EXPECT_TRUE(sheet.wide->isVisible());
                EXPECT_EQ(sheet.wide->geometry(), sheet.TabWindow().LayoutTabs().PageRect());
                // The buttons count from 1039, so 1041 is the third page, index 2.
                dialog.Click(1041);
                EXPECT_EQ(sheet.TabWindow().CurrentTab(), 2);
                dialog.Ok();
            });
}

} // namespace
} // namespace unitdesk
