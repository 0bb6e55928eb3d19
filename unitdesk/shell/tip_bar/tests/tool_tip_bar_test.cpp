/*
 * Checks a CUDToolTipBar on a bare frame: tips come from the menu, and settings from UNITDESK.INI
 * and back.
 */
#include "unitdesk/shell/tip_bar/tool_tip_bar.h"

#include "platform/dos/profile.h"
#include "testing/operator/operator_test.h"

#include <QMainWindow>
#include <QMenuBar>

namespace unitdesk {
namespace {

using ToolTipBarTest = twtest::OperatorTest;

TEST_F(ToolTipBarTest, TakesTipsFromTheFramesMenuAndSettingsFromItsOwnFile)
{
    using namespace ui::menu;
    const base::IniFile profile = dos::Profile("UNITDESK.INI");
    // Written before the bar is built, so that GetWait() can return it.
    profile.WriteInt("ToolTips", "Wait", 250);
    {
        QMainWindow frame;
        ui::Commands commands(&frame, [] { return std::vector<QObject*>(); });
        // The tip drops the ampersand and the dots, and 40003 has no item to take a text from.
        commands.Fill(frame.menuBar(), {Popup("&Device", {Popup("&Medium", {Item("&Format...", 40002, "F4")})})});
        auto* bar = new CUDToolTipBar(commands, new QWidget(&frame));
        EXPECT_EQ(bar->GetTipText(40002), "Format");
        EXPECT_EQ(bar->GetTipText(40003), "Not Defined");
        EXPECT_EQ(bar->GetWait(), 250);
        bar->SetFlyBy(false);
    }
    EXPECT_EQ(profile.GetString("ToolTips", "FlyBy"), "0");
}

} // namespace
} // namespace unitdesk
