/*
 * Drives a text list through keys, mouse, scroll bar and messages, and checks which lines it shows
 * and where the caret is. The fixture plays the owner: Make sets the number of lines, installs the
 * handlers that answer the list's questions and shows a list of five lines. Since the handlers
 * read the count when asked, a test can change it later and send a refresh. Some tests run twice,
 * with data addressed by key and with counted data addressed by line number.
 */
#include "testing/operator/operator_test.h"
#include "twstatus/controls/text/text_list_window.h"

namespace twstatus {
namespace {

using namespace text_list;
using testing::ElementsAre;

constexpr int kId = 7;
constexpr int kHeight = 20;
constexpr int kPageLines = 5;

/// An owner whose line n reads "n" and has the key 10 (n + 1).
class TextList : public twtest::OperatorTest {
protected:
    static LineKey KeyOf(std::int64_t line) { return 10 * (line + 1); }
    // Division drops the fraction, so kNoKey becomes line -1, which Serve leaves unanswered.
    static std::int64_t LineOf(LineKey key) { return key / 10 - 1; }

    template <class Question>
    void Serve(std::function<std::int64_t(const TextListRequest&)> pick)
    {
        ui::Handle<Question>(&owner, [this, pick](const Question& question) {
            TextListRequest& request = question.request;
            // A line outside 0 to count - 1 leaves the request as it came, which tells the list
            // that there is no such line.
            if (const std::int64_t line = pick(request); line >= 0 && line < count)
                request = {.status = kDone, .key = KeyOf(line), .line = line, .text = QString::number(line)};
            return 0;
        });
    }

    void Make(std::int64_t lines, std::uint32_t style = 0, bool counted = false)
    {
        count = lines;
        const auto addressed = [=](auto& request) { return counted ? request.line : LineOf(request.key); };
        Serve<TLQ_FIRST>([](auto&) { return 0; });
        Serve<TLQ_LAST>([this](auto&) { return count - 1; });
        Serve<TLQ_NEXT>([=](auto& request) { return addressed(request) + 1; });
        Serve<TLQ_PREV>([=](auto& request) { return addressed(request) - 1; });
        Serve<TLQ_LOCATE>(addressed);
        Serve<TLQ_GETTEXT>(addressed);
        Serve<TLQ_GETKEY>(addressed);
        Serve<TLQ_PERCENT>([this](auto& request) { return count * request.line / 100; });
        Serve<TLQ_MATCH>([](auto& request) { return request.extra.toInt(); });
        ui::Handle<TLQ_COUNT>(&owner, [this, counted](const TLQ_COUNT& question) {
            question.request = {.status = counted ? kDone : kFailed, .line = counted ? count : KeyOf(count - 1)};
            return 0;
        });
        ui::Handle<TLN_LINEDROPPED>(&owner, [this](auto message) { events << QString::number(message.line); });
        ui::Handle<TLN_PAGECLEARED>(&owner, [this](auto) { events << "cleared"; });

        delete list;
        list = new CTextListWnd(style, &owner, kId);
        ui::Send(list, TLM_SETITEMHEIGHT{.height = kHeight});
        list->resize(200, kPageLines * kHeight + 7);
        list->show();
        user.Show(&owner);
        user.Do([this] { ui::Send(list, TLM_INIT{}); });
        events.clear();
    }

    int Top() const { return list->Lines().value(0, "-1").toInt(); }
    LineKey Caret() const { return ui::Send(list, TLM_GETCARETKEY{}); }
    int Thumb() const { return list->verticalScrollBar()->value(); }
    Result GoTo(int code, LineKey line = 0) { return ui::Send(list, TLM_GOTO{.code = code, .line = line}); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(list, key, modifiers); }
    static QPoint Row(int index) { return {10, index * kHeight + 5}; }

    void DropThumb(int position)
    {
        const int before = Top();
        // While the slider is held down the list must not move; letting go makes it jump.
        list->verticalScrollBar()->setSliderDown(true);
        list->verticalScrollBar()->setSliderPosition(position);
        EXPECT_EQ(Top(), before);
        list->verticalScrollBar()->setSliderDown(false);
    }

    std::int64_t count = 0;
    QStringList events;
    QWidget owner;
    CTextListWnd* list = nullptr;
};

TEST_F(TextList, KeysMoveTheCaretAndScrollNoMoreThanNeeded)
{
    const struct {
        Qt::Key key;
        int top;
        int caret;
    } steps[] = {{Qt::Key_Down, 0, 0},       {Qt::Key_Up, 0, 0},    {Qt::Key_PageDown, 0, 4}, {Qt::Key_Down, 1, 5},
                 {Qt::Key_PageDown, 5, 9},   {Qt::Key_Up, 5, 8},    {Qt::Key_PageUp, 4, 4},   {Qt::Key_Up, 3, 3},
                 {Qt::Key_PageUp, 0, 0},     {Qt::Key_End, 95, 99}, {Qt::Key_Down, 95, 99},   {Qt::Key_Up, 95, 98},
                 {Qt::Key_PageDown, 95, 99}, {Qt::Key_Home, 0, 0}};
    for (const bool counted : {false, true}) {
        Make(100, 0, counted);
        EXPECT_EQ(list->height(), kPageLines * kHeight);
        for (const auto& step : steps) {
            SCOPED_TRACE(&step - steps);
            Press(step.key);
            EXPECT_EQ(Top(), step.top);
            EXPECT_EQ(Caret(), counted ? step.caret : KeyOf(step.caret));
        }
    }
}

TEST_F(TextList, ACaretOutsideThePageComesBackOnTheTopLine)
{
    Make(100);
    // The caret stays at 50 while the page goes to the top, so the keys count from 50: 51, 49 and,
    // a page on, 54.
    for (const auto& [key, line] : {std::pair{Qt::Key_Down, 51}, {Qt::Key_Up, 49}, {Qt::Key_PageDown, 54}}) {
        GoTo(TLQ_LOCATE::kNumber, KeyOf(50));
        list->OnVScroll(SB_TOP);
        Press(key);
        EXPECT_EQ(Top(), line);
        EXPECT_EQ(Caret(), KeyOf(line));
    }
}

TEST_F(TextList, EmptyAndShortData)
{
    Make(0);
    Press(Qt::Key_PageDown);
    twtest::ClickAt(list->viewport(), Row(1));
    EXPECT_EQ(Caret(), kNoKey);
    EXPECT_EQ(Thumb(), 50);

    Make(3, 0, true);
    Press(Qt::Key_PageDown);
    Press(Qt::Key_Down);
    EXPECT_THAT(list->Lines(), ElementsAre("0", "1", "2"));
    EXPECT_EQ(Caret(), 2);
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());

    Make(3, LBS_DISABLENOSCROLL, true);
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->verticalScrollBar()->isEnabled());
}

TEST_F(TextList, TheThumbJumpsWhenDroppedAlsoInHugeData)
{
    for (const bool counted : {false, true}) {
        Make(200'000'000, 0, counted);
        DropThumb(60);
        // With a count the result is 60 percent of the largest top line, 199,999,995; otherwise
        // the owner answers with 60 percent of 200,000,000. Multiplying either by 60 goes beyond
        // 32 bits.
        EXPECT_EQ(Top(), counted ? 119'999'997 : 120'000'000);
        EXPECT_NEAR(Thumb(), 60, 1);
        DropThumb(99);
        EXPECT_EQ(Top(), count - kPageLines);
        EXPECT_EQ(Thumb(), 99);
        DropThumb(0);
        list->verticalScrollBar()->triggerAction(QScrollBar::SliderPageStepAdd);
        EXPECT_EQ(Top(), kPageLines);
        EXPECT_EQ(Thumb(), 0);
    }
}

TEST_F(TextList, TheOwnerHearsOfEveryLineThatGoes)
{
    Make(100);
    ui::Send(list, TLM_SCROLLDOWN{.extra = -3});
    list->OnVScroll(SB_LINEUP);
    list->resize(200, 4 * kHeight);
    list->OnVScroll(SB_BOTTOM);
    EXPECT_THAT(events, ElementsAre("10", "20", "70", "60", "cleared"));

    list->resize(200, 6 * kHeight);
    EXPECT_THAT(list->Lines(), ElementsAre("94", "95", "96", "97", "98", "99"));
}

TEST_F(TextList, GoToAndFind)
{
    Make(100);
    EXPECT_EQ(GoTo(TLQ_NEXT::kNumber, KeyOf(4)), kDone);
    EXPECT_EQ(Top(), 1);
    EXPECT_EQ(GoTo(TLQ_PREV::kNumber, KeyOf(40)), kDone);
    EXPECT_EQ(GoTo(TLQ_LOCATE::kNumber, KeyOf(100)), kFailed);
    EXPECT_EQ(Top(), 39);
    EXPECT_EQ(Caret(), KeyOf(39));

    TextListRequest block{.line = KeyOf(3), .extra = "98"};
    EXPECT_EQ(ui::Send(list, TLM_FINDSELECT{.block = block}), KeyOf(98));
    EXPECT_EQ(Top(), 95);
    EXPECT_EQ(Caret(), KeyOf(98));
    EXPECT_EQ(ui::Send(list, TLM_FIND{.block = block}), kNoKey);
    EXPECT_EQ(ui::Send(list, TLM_GETTEXT{.block = block}), 1);
    EXPECT_EQ(block.text, "3");
    EXPECT_EQ(ui::Send(list, TLM_SETKEY{.block = block}), kFailed);

    // Going to no key fails too, but takes the caret away.
    EXPECT_EQ(GoTo(TLQ_LOCATE::kNumber, kNoKey), kFailed);
    EXPECT_EQ(Caret(), kNoKey);
}

TEST_F(TextList, RefreshFollowsTheCount)
{
    Make(100, 0, true);
    ui::Send(list, TLM_SETTOPKEY{.line = 20});
    ui::Send(list, TLM_SETTOPKEY{.line = 22});
    Press(Qt::Key_Down);
    // The top stays at 22 while a full page follows it; 24 lines push it back to 19, 4 lines to 0,
    // and an empty list has none.
    for (const auto& [lines, top] : {std::pair{90, 22}, {24, 19}, {4, 0}, {0, -1}}) {
        count = lines;
        EXPECT_EQ(ui::Send(list, TLM_REFRESH{}), kDone);
        EXPECT_EQ(Top(), top);
    }
    EXPECT_EQ(Caret(), kNoKey);
}

TEST_F(TextList, ExtendedSelectionReachesOverPages)
{
    Make(100, LBS_EXTENDEDSEL);
    twtest::ClickAt(list->viewport(), Row(2));
    Press(Qt::Key_PageDown, Qt::ShiftModifier);
    Press(Qt::Key_PageDown, Qt::ShiftModifier);
    Press(Qt::Key_Up, Qt::ShiftModifier);
    list->OnVScroll(SB_TOP);
    EXPECT_EQ(list->Selection(), (KeyRange{KeyOf(2), KeyOf(9)}));
    twtest::ClickAt(list->viewport(), Row(0), Qt::ShiftModifier);
    EXPECT_EQ(list->Selection(), (KeyRange{KeyOf(0), KeyOf(9)}));

    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, Row(3));
    // Row 9 is below the page, so the list scrolls as time passes with the button held. After the
    // release more time must not add to the selection.
    QTest::mouseMove(list->viewport(), Row(9));
    clock.Advance(base::Milliseconds(100));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, Row(9));
    clock.Advance(base::Milliseconds(100));
    EXPECT_EQ(list->Selection(), (KeyRange{KeyOf(3), KeyOf(6)}));
}

TEST_F(TextList, ScrollingByALinePaintsOnlyTheNewOne)
{
    std::set<LineKey> drawn;
    ui::Handle<WM_DRAWITEM>(&owner, [&](const WM_DRAWITEM& item) {
        drawn.insert(item.key);
        item.painter.drawText(item.rect, QString::number(item.key));
    });
    Make(10, LBS_OWNERDRAWFIXED);
    const auto step = [&](QScrollBar::SliderAction action) {
        drawn.clear();
        list->verticalScrollBar()->triggerAction(action);
        QCoreApplication::processEvents();
        // Copied before the grab below, which draws lines again and would add to the set.
        const std::set<LineKey> painted = drawn;
        const QRect area = list->viewport()->geometry();
        const QImage shown = owner.screen()->grabWindow(owner.winId()).copy(area).toImage();
        EXPECT_EQ(shown, owner.grab(area).toImage().convertToFormat(shown.format()));
        return painted;
    };
    EXPECT_THAT(step(QScrollBar::SliderSingleStepAdd), ElementsAre(KeyOf(kPageLines)));
    EXPECT_THAT(step(QScrollBar::SliderSingleStepSub), ElementsAre(KeyOf(0)));
    EXPECT_THAT(step(QScrollBar::SliderSingleStepSub), ElementsAre());
}

TEST_F(TextList, TheOwnerCanTakeKeysAndDrawLines)
{
    std::set<LineKey> drawn;
    ui::Handle<WM_DRAWITEM>(&owner, [&](const WM_DRAWITEM& item) { drawn.insert(item.key); });
    // A true answer means that the owner has dealt with the key, so End does not move the caret.
    ui::Handle<WM_VKEYTOITEM>(&owner, [](auto message) { return message.key == Qt::Key_End; });
    ui::Handle<WM_LISTCOMMAND>(&owner, [this](auto) { events << "selected"; });
    Make(2, LBS_WANTKEYBOARDINPUT | LBS_OWNERDRAWFIXED);
    Press(Qt::Key_End);
    EXPECT_EQ(Caret(), kNoKey);
    twtest::ClickAt(list->viewport(), Row(0));
    Press(Qt::Key_Down);
    user.Settle();
    EXPECT_THAT(events, ElementsAre("selected"));
    EXPECT_THAT(drawn, ElementsAre(10, 20));
    EXPECT_THAT(list->Lines(), ElementsAre("", ""));
}

} // namespace
} // namespace twstatus
