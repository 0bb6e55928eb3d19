/*
 * Rests the pointer on a button of the tool bar and moves the test clock on until a tip opens,
 * then checks the tip's text and font, the message that reaches the frame and the stored settings.
 * Stored values are put in the profile before the bar is built, because its constructor is handed
 * that profile.
 */
#include "twstatus/controls/tip_bar/tool_tip_bar.h"

#include "platform/dos/profile.h"
#include "platform/ui/application.h"
#include "testing/operator/operator_test.h"

#include <QMainWindow>
#include <QMenuBar>

namespace twstatus {
namespace {

using testing::ElementsAre;
using ToolTipBarTest = twtest::OperatorTest;

TEST_F(ToolTipBarTest, ATipTellsTheFrameAndTheSettingsAreWrittenAtExit)
{
    using namespace ui::menu;
    const base::IniFile profile = dos::Profile("TWSTATUS.INI");
    // This key must come back unchanged in the text checked at the end, beside the defaults.
    profile.WriteInt("ToolTips", "FlyBy", 0);
    {
        // The inner block destroys the frame, and the bar with it, before the profile is read
        // back.
        QMainWindow frame;
        ui::SetMainWindow(&frame);
        std::vector<int> told;
        ui::Handle<WM_STATUSTEXT>(&frame, [&](const WM_STATUSTEXT& status) { told.push_back(status.textId); });
        ui::Commands commands(&frame, [] { return std::vector<QObject*>(); });
        commands.Fill(frame.menuBar(), {Popup("&Job", {Item("&Options...", 910)})});
        auto* bar = new CToolTipBar(commands);
        bar->SetButtons({910});
        frame.addToolBar(bar);
        user.Show(&frame);

        user.Do([&] { QCursor::setPos(bar->mapToGlobal(bar->GetItemRect(0).center())); });
        // Hovering alone opens nothing; the wait has to pass on the test clock.
        user.Do([&] { clock.Advance(std::chrono::seconds(1)); });
        ASSERT_TRUE(bar->Tip());
        EXPECT_EQ(bar->Tip()->TipText(), "Options");
        EXPECT_THAT(told, ElementsAre(910));

        user.Do([&] { bar->SetDisplay(false); });
        EXPECT_FALSE(bar->Tip());
    }
    EXPECT_EQ(profile.Read().Content(),
              "[ToolTips]\r\nFlyBy=0\r\nTips=1\r\nBoxStyle=0\r\nWait=500\r\nDisplay=0\r\nSystemFont=0\r\n");
}

TEST_F(ToolTipBarTest, TheFirstTipAlreadyHasTheStoredFont)
{
    dos::Profile("TWSTATUS.INI").WriteInt("ToolTips", "SystemFont", 1);
    QMainWindow frame;
    ui::Commands commands(&frame, [] { return std::vector<QObject*>(); });
    auto* bar = new CToolTipBar(commands);
    // The separator takes index 0, so the button's rectangle is at index 1. No menu is filled
    // here, so no menu item can supply a text for 65000.
    bar->SetButtons({CToolTipBar::kSeparator, 65000});
    frame.addToolBar(bar);
    user.Show(&frame);

    user.Do([&] { QCursor::setPos(bar->mapToGlobal(bar->GetItemRect(1).center())); });
    user.Do([&] { clock.Advance(std::chrono::seconds(1)); });
    ASSERT_TRUE(bar->Tip());
    EXPECT_EQ(bar->Tip()->TipText(), "Not Defined");
    EXPECT_EQ(bar->Tip()->font().family(), ui::SystemFont().family());
}

} // namespace
} // namespace twstatus
