#include "twstatus/app/bars/popup_panel.h"
#include "twstatus/app/bars/quick_bar.h"
#include "twstatus/testing/twstatus_test.h"

namespace twstatus {
namespace {

using enum PaletteMode;

class Palette : public TwstatusTest {
protected:
    template <class... Then>
    void StartWithPalette(Then... then)
    {
        Exit();
        app = std::make_unique<CJSApp>(QStringList(), QuickAccess::With);
        user.Do([&] { app->InitInstance(); }, then...);
    }
    CJSPopupPanel& Panel() const { return *Frame().Palette(); }
    twtest::Window Seen() const { return twtest::Window(&Panel()); }

    const site::Server fs1 = AddProductServer("FS1").LogIn();
};

TEST_F(Palette, TheProgramHasNoneUnlessAsked)
{
    ASSERT_TRUE(Start());
    user.Run(Command::Palette);
    EXPECT_EQ(Frame().Palette(), nullptr);
}

TEST_F(Palette, ItGivesWayToTheJobWindowAndReturnsAfterIt)
{
    for (const std::uint16_t floats : {0, 1}) {
        StoreView(fs1, {.floatPalette = floats});
        StartWithPalette();
        EXPECT_FALSE(Panel().isVisible());

        user.Run(Command::CloseAll);
        EXPECT_EQ(Panel().Mode(), Floating);
        EXPECT_EQ(Seen().Title(), "Quick Access");
        EXPECT_TRUE(Seen().HasFocus(CJSQuickBar::kFirstButton));

        Seen().Click(CJSQuickBar::kFirstButton);
        EXPECT_NE(Frame().JobWindow(), nullptr);
        EXPECT_EQ(Panel().Mode(), Hidden);
        EXPECT_FALSE(Panel().isVisible());
    }
    StoreView(fs1, {.showPaletteAgain = 0});
    StartWithPalette();
    user.Run(Command::CloseAll);
    EXPECT_FALSE(Panel().isVisible());
}

TEST_F(Palette, TheStartTogglesItFromTheStoredMode)
{
    // Without the right to see jobs no window opens, so the palette stays as the start left it.
    fs1.DenyRights("", {79});
    for (const std::uint16_t floats : {0, 1}) {
        StoreView(fs1, {.floatPalette = floats});
        StartWithPalette(BoxWith("FS1"));
        EXPECT_EQ(Panel().isVisible(), floats == 0);
    }
}

TEST_F(Palette, EachButtonChoosesItsCommand)
{
    StartWithPalette();
    user.Run(Command::Palette);
    const std::vector commands{900, 107, 108, 120, 110, 109, 112, 119};
    std::vector<int> chosen;
    for (const int command : commands)
        ui::Bind(&Frame(), command, {[&chosen, command] { chosen.push_back(command); }});
    for (int button = 1291; button <= 1298; ++button)
        Seen().Click(button);
    EXPECT_EQ(chosen, commands);

    Seen().Press(Qt::Key_Escape);
    EXPECT_TRUE(Seen().IsVisible(CJSQuickBar::kFirstButton));
}

TEST_F(Palette, FloatingItIgnoresTheFrameAndGoesAtExit)
{
    StoreView(fs1, {.frameStart = StartMode::Normal});
    StartWithPalette();
    user.Run(Command::Palette);
    const QPoint place = Panel().pos();
    EXPECT_LE((QRect(place, Panel().OuterSize()).center() - Panel().screen()->geometry().center()).manhattanLength(),
              2);
    user.Do([&] { Frame().move(40, 30); });
    EXPECT_EQ(Panel().pos(), place);

    Seen().Close();
    EXPECT_EQ(Panel().Mode(), Hidden);
    user.Run(Command::Palette);
    EXPECT_TRUE(Panel().isVisible());

    user.Run(Command::Exit, Box("Exit Job Status"));
    EXPECT_EQ(Frame().Palette(), nullptr);
}

TEST_F(Palette, DockedItKeepsItsPlaceOnTheFrame)
{
    StoreView(fs1, {.frameStart = StartMode::Normal});
    StartWithPalette();
    const auto offset = [&] { return Panel().pos() - Frame().pos(); };
    user.Do([&] {
        Panel().SetPaletteMode(Docked);
        Panel().PlacePalette();
        Panel().show();
    });
    EXPECT_FALSE(Seen().IsVisible(CJSQuickBar::kFirstButton));

    user.Do([&] { Panel().move(Frame().pos() + QPoint(60, 200)); });
    user.Do([&] { Frame().move(30, 20); });
    EXPECT_EQ(offset(), QPoint(60, 200));

    user.Do([&] { Frame().resize(700, 500); });
    EXPECT_EQ(offset(), QPoint(Frame().frameGeometry().width() - Panel().OuterSize().width() - 4, 200));

    user.Do([&] { Panel().move(0, 0); });
    user.Do([&] { Panel().PlacePalette(); });
    EXPECT_EQ(offset().x(), 4);
    EXPECT_GT(offset().y(), 4);
}

} // namespace
} // namespace twstatus
