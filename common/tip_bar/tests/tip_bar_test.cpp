/*
 * Runs a tip bar in a shown frame, with a pointer the test moves and a clock it advances, and
 * checks when tips and prompts come and go. Other tests cover buttons that follow bound commands,
 * bars in child windows, sizes, images, saved settings and the place of a tip on the screen. The
 * fixture builds the frame and bar and moves the pointer off the bar; a test then points at a
 * slot, lets time pass and reads the tip's text and the frame's last prompt. The closing test of
 * tip texts needs none of this.
 */
#include "common/tip_bar/tip_bar.h"

#include "common/tip_bar/tip_text.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"
#include "platform/ui/layout.h"
#include "platform/ui/mdi.h"
#include "testing/operator/operator_test.h"

#include <QTest>
#include <QtWidgets>

namespace common {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Command ids, which buttons and bindings go by. The next enum holds positions in the bar, which
// `GetItemRect` and `HitTest` use; separators take up a position too.
enum { kOpen = 11, kSave = 12, kPin = 13, kCombo = 40001 };
enum { kOpenSlot, kSaveSlot, kGapSlot, kPinSlot, kComboSlot };

base::HostPath ProfilePath()
{
    return base::SiteDirectory() / "BAR.INI";
}

// Keeps the last prompted command for the tests to read, where 0 means that no prompt is shown.
struct Frame : ui::MdiFrame {
    void ShowPrompt(int command) override { prompt = command; }
    void ShowHelp(std::uint32_t) override {}
    int prompt = 0;
};

struct Bar : TipBar {
    explicit Bar(Frame& frame) : TipBar(base::IniFile(ProfilePath()), frame.Commands(), nullptr)
    {
        // Four images of 16 by 15 pixels, of which the last, index 3, is red and the others green.
        // The colour later tells which image a button shows.
        QPixmap strip(4 * 16, 15);
        strip.fill(Qt::darkGreen);
        QPainter(&strip).fillRect(3 * 16, 0, 16, 15, Qt::red);
        SetBitmap(strip);
        SetButtons({kOpen, kSave, kSeparator, kPin, kSeparator});
        SetCheckBoxStyle(kPinSlot);
        // The closing separator becomes a 160-pixel place with the combo box's id. Its rectangle
        // is asked for after the widening, so that the box covers the whole slot.
        SetSeparator(kComboSlot, 160, kCombo);
        AddControlIndex(kComboSlot);
        ui::Control<QComboBox>(kCombo, this)->setGeometry(GetItemRect(kComboSlot));
    }

    // The command id in the text lets a test tell whose tip is open.
    QString GetTipText(int command) const override { return QString("Tip %1").arg(command); }
    QAbstractButton* Button(int command) { return twtest::Window(this).Get<QAbstractButton>(command); }
};

class TipBarTest : public twtest::OperatorTest {
protected:
    TipBarTest()
    {
        ui::SetMainWindow(&frame);
        frame.addToolBar(bar);
        frame.setGeometry(20, 20, 600, 400);
        user.Show(&frame);
        // Starts each test with the pointer away from the bar, so that no wait is already running.
        Leave();
    }

    void PointAt(int slot) { MoveTo(bar->mapToGlobal(bar->GetItemRect(slot).center())); }
    void Leave() { MoveTo(frame.geometry().center()); }
    void MoveTo(QPoint point)
    {
        user.Do([&] { QCursor::setPos(point); });
    }
    void Rest(base::Milliseconds time)
    {
        user.Do([&] { clock.Advance(time); });
    }
    // No tip window reads as an empty text, so comparing with "" means that no tip is open.
    QString Tip() const { return bar->Tip() ? bar->Tip()->TipText() : QString(); }

    Frame frame;
    // Declared after `frame`, which its construction needs. Adding it as a tool bar makes the
    // frame its Qt parent, which deletes it.
    Bar* bar = new Bar(frame);
};

TEST_F(TipBarTest, ATipOpensAfterTheWaitAndTheNextOnesAtOnce)
{
    PointAt(kOpenSlot);
    // The wait ends just after 500 ms: no tip yet at 500, but one at 501.
    Rest(500ms);
    EXPECT_EQ(Tip(), "");
    Rest(1ms);
    EXPECT_EQ(Tip(), "Tip 11");
    EXPECT_EQ(frame.prompt, kOpen);

    // No time passes from here on to the combo box: once a tip has been open, the neighbours show
    // theirs without a wait, even across a gap.
    PointAt(kSaveSlot);
    EXPECT_EQ(Tip(), "Tip 12");
    PointAt(kGapSlot);
    EXPECT_EQ(Tip(), "");
    EXPECT_EQ(frame.prompt, 0);
    PointAt(kComboSlot);
    EXPECT_EQ(Tip(), "Tip 40001");

    Leave();
    EXPECT_EQ(Tip(), "");
    PointAt(kOpenSlot);
    // The two rests add up to 800 ms, more than the wait, so a tip would be open if the gap had
    // not restarted it.
    Rest(400ms);
    PointAt(kGapSlot);
    PointAt(kOpenSlot);
    Rest(400ms);
    EXPECT_EQ(Tip(), "") << "leaving the bar, and a gap during the wait, both start it again";
}

TEST_F(TipBarTest, PromptAndTipAreSwitchedSeparately)
{
    bar->SetTips(false);
    PointAt(kOpenSlot);
    EXPECT_EQ(frame.prompt, kOpen);
    EXPECT_EQ(Tip(), "");

    // The pointer has not moved, so the prompt must be withdrawn by the switch itself.
    user.Do([&] { bar->SetFlyBy(false); });
    EXPECT_EQ(frame.prompt, 0);

    user.Do([&] { bar->SetTips(true); });
    Rest(1s);
    EXPECT_EQ(Tip(), "Tip 11");
    EXPECT_EQ(frame.prompt, 0);
}

TEST_F(TipBarTest, APressADialogAndACoveringWindowKeepTipsAway)
{
    PointAt(kOpenSlot);
    Rest(1s);
    // The button stays held down during the rest, which is long enough for a tip. After the
    // release, the tip comes back without a movement of the pointer.
    user.Do([&] { QTest::mousePress(bar->Button(kOpen), Qt::LeftButton); });
    Rest(1s);
    EXPECT_EQ(Tip(), "");
    user.Do([&] { QTest::mouseRelease(bar->Button(kOpen), Qt::LeftButton); });
    Rest(1s);
    EXPECT_EQ(Tip(), "Tip 11");

    // As a child of the frame, the cover shares the bar's coordinates and lies right over it.
    QWidget cover(&frame);
    cover.setGeometry(bar->geometry());
    user.Do([&] { cover.show(); });
    EXPECT_EQ(Tip(), "");
    user.Do([&] { cover.hide(); });
    PointAt(kSaveSlot);
    Rest(1s);
    EXPECT_EQ(Tip(), "Tip 12");

    // The message box blocks the first function, so the checks run in the second one while it is
    // open, and `Ok()` ends it.
    user.Do([] { ui::MessageBox(nullptr, "Busy"); },
            [&](twtest::Dialog& box) {
                Rest(1s);
                EXPECT_EQ(Tip(), "");
                box.Ok();
            });
}

TEST_F(TipBarTest, ButtonsFollowTheirCommands)
{
    int saves = 0;
    // Two clicks take the count to 2, which both checks and disables the button, so the bar has to
    // ask these functions again after each run.
    ui::Bind(&frame, kSave,
             {.run = [&] { ++saves; }, .enabled = [&] { return saves < 2; }, .checked = [&] { return saves == 2; }});
    // Nothing is bound to the check here, so the button's own check box style has to toggle it.
    ui::Bind(&frame, kPin, {});
    user.Settle();
    twtest::Window window(&frame);
    // No command is bound to this id, which leaves its button disabled.
    EXPECT_FALSE(window.IsEnabled(kOpen));

    window.Click(kSave);
    EXPECT_FALSE(window.IsChecked(kSave));
    window.Click(kSave);
    EXPECT_TRUE(window.IsChecked(kSave));
    EXPECT_FALSE(window.IsEnabled(kSave));

    window.Click(kPin);
    EXPECT_TRUE(window.IsChecked(kPin));
    window.Click(kPin);
    EXPECT_FALSE(window.IsChecked(kPin));
}

TEST_F(TipBarTest, TheBarOfAChildWindowActsOnThatWindowAlone)
{
    std::vector<int> ran;
    std::vector<Bar*> bars;
    // Both windows bind the same command id, but only the second reports it as checked. They are
    // 280 wide and start 290 apart, so neither hides the other's bar.
    for (const int number : {0, 1}) {
        auto* child = new ui::MdiChild(frame);
        child->setWidget(ui::Panel(ui::Column{bars.emplace_back(new Bar(frame)), ui::Stretch{}}));
        ui::Bind(child, kOpen, {.run = [&ran, number] { ran.push_back(number); }, .checked = [=] { return number; }});
        child->setGeometry(number * 290, 0, 280, 120);
        user.Do([&] { child->ActivateFrame(); });
    }
    EXPECT_FALSE(bars[0]->Button(kOpen)->isChecked());
    EXPECT_TRUE(bars[1]->Button(kOpen)->isChecked());

    // The second window was activated last, so this click goes to a bar whose window is not the
    // active one, and must still run that window's command.
    user.Do([&] { twtest::ClickAt(bars[0]->Button(kOpen), {5, 5}); });
    EXPECT_THAT(ran, ElementsAre(0));

    bars[0]->SetButtonImage(kOpenSlot, 3);
    const auto colour = [](Bar* of) { return of->Button(kOpen)->icon().pixmap(16, 15).toImage().pixelColor(8, 8); };
    EXPECT_EQ(colour(bars[0]), Qt::red);
    EXPECT_EQ(colour(bars[1]), Qt::darkGreen);
}

TEST_F(TipBarTest, NewSizesMoveTheSlotsAndTheBar)
{
    const int height = bar->height();
    user.Do([&] { bar->SetSizes({32, 30}, {24, 23}); });
    EXPECT_EQ(bar->height(), height + 8);
    // 104 is three buttons of 32 pixels and a gap of 8. The right edge moves by 128 more, since
    // the slot keeps its width of 160.
    EXPECT_EQ(bar->GetItemRect(kComboSlot), bar->GetItemRect(kOpenSlot).adjusted(104, 0, 104 + 160 - 32, 0));
    EXPECT_EQ(bar->HitTest(bar->Button(kPin)->geometry().center()), kPinSlot);
    EXPECT_EQ(bar->HitTest(bar->GetItemRect(kComboSlot).center()), ToolBar::kNoSlot);
}

TEST_F(TipBarTest, AWideImageKeepsItsSize)
{
    QPixmap strip(200, 15);
    strip.fill(Qt::red);
    ui::Bind(&frame, kPin, {.checked = [] { return true; }});
    // Bound so that the button is enabled; a disabled one would draw its image in other colours
    // than the red looked for below.
    ui::Bind(&frame, kSave, {});
    user.Do([&] {
        bar->SetSizes({206, 21}, strip.size());
        bar->SetBitmap(strip);
        bar->SetButtons({kSave, ToolBar::kSeparator, kPin});
    });
    // The mask marks the red pixels of the drawn button, and their bounding box shows whether the
    // image was cropped or scaled.
    const QBitmap red = bar->Button(kSave)->grab().createMaskFromColor(Qt::red, Qt::MaskOutColor);
    EXPECT_EQ(QRegion(red).boundingRect().size(), strip.size());
}

TEST_F(TipBarTest, SettingsAreWrittenBackWithFlagsAsZeroOrOne)
{
    const base::IniFile profile(ProfilePath());
    profile.WriteInt("ToolTips", "FlyBy", 5);
    profile.WriteInt("ToolTips", "BoxStyle", 7);
    // The fixture's bar was made before the profile was written, so a new one has to pick up the
    // values. The flag 5 becomes 1, while the style 7 is a number and stays.
    Bar(frame).SetWait(40000);
    EXPECT_EQ(profile.Read().Content(),
              "[ToolTips]\r\nFlyBy=1\r\nBoxStyle=7\r\nTips=1\r\nWait=40000\r\nDisplay=1\r\nSystemFont=0\r\n");
}

TEST_F(TipBarTest, TipsStayOnTheScreen)
{
    const QRect screen = ScreenAround({});
    for (const int style : {0, 1, 2, 7}) {
        TipWindow tip;
        tip.setWindowTitle(QString::number(style));
        tip.SetTipText("Format the medium");
        // The tip is asked for 10 pixels from the right edge, too near for its text, so it has to
        // move left.
        user.Do([&] { tip.ShowTip(static_cast<BoxStyle>(style), {screen.right() - 10, 100}); });
        EXPECT_EQ(tip.x() + tip.width(), screen.width() - 6);
        EXPECT_EQ(tip.grab().toImage().pixelColor(tip.width() / 2, 1), style == 2 ? Qt::black : QColor(255, 255, 128));
    }

    const QRect button(100, 440, 24, 22);
    const QRect small(0, 0, 640, 480);
    // Below the pointer there is room: 428 + 20 = 448. From 450 the tip would start at 470 on a
    // screen 480 high, so it goes above the button's top at 440 instead.
    EXPECT_EQ(GetTipPosition({110, 428}, button, small, {}), QPoint(110, 448));
    const QPoint above = GetTipPosition({110, 450}, button, small, {});
    EXPECT_EQ(above, QPoint(110, 440 - QFontMetrics(CreateTipFont(false)).height() - 5));
    EXPECT_EQ(GetTipPosition({110, 450}, button, small, {.boxStyle = BoxStyle::Raised}).y(), above.y() - 5);
}

TEST(TipText, ComesFromTheMenuOrElseTheResourceText)
{
    // The menu text wins over the resource text and loses its ampersand, trailing dots and the
    // shortcut behind the tab.
    EXPECT_EQ(TipTextFrom("&Open...\tCtrl+O", "Ignored"), "Open");
    EXPECT_EQ(TipTextFrom("Save &All\tF2", ""), "Save All");
    // Without a menu text the first parenthesis counts, even when another follows; without
    // parentheses it is the first word.
    EXPECT_EQ(TipTextFrom("", "Show the sessions (Session List) of a job (any)"), "Session List");
    EXPECT_EQ(TipTextFrom("", "Delete the job"), "Delete");
    EXPECT_EQ(TipTextFrom("", ""), "Not Defined");
    EXPECT_EQ(TipTextFrom(QString(200, 'x'), "").size(), 127);
}

} // namespace
} // namespace common
