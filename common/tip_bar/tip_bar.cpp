/*
 * Decides when a tip opens, for which slot, and when it goes. OnIdle runs as the event loop is
 * about to sleep and calls TrackTip, which looks up the slot under the pointer and then hides,
 * shows or starts the wait. The timer's callback enters the same method with `waited` set, so both
 * paths repeat the same checks. Show and HideTip keep `state_`, the status bar prompt and the tip
 * window in step, and a press of the left button goes straight to HideTip.
 */
#include "common/tip_bar/tip_bar.h"

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"

#include <QApplication>

namespace common {
namespace {

void PostPrompt(int command)
{
    if (QWidget* main = ui::MainWindow())
        ui::Post(main, ui::WM_SETMESSAGESTRING{.command = command});
}

} // namespace

TipBar::TipBar(base::IniFile profile, ui::Commands& commands, QWidget* parent)
    : ToolBar(commands, parent), profile_(std::move(profile)), settings_(LoadTipSettings(profile_))
{
}

TipBar::~TipBar()
{
    HideTip(true);
    SaveTipSettings(profile_, settings_);
}

void TipBar::SetDisplay(bool on)
{
    settings_.display = on;
    setVisible(on);
}

void TipBar::HideTip(bool reset)
{
    if (state_ == State::Showing)
        PostPrompt(ui::WM_SETMESSAGESTRING::kIdle);
    // Leaving a button for a gap turns Showing into BetweenButtons, which lets the next button
    // skip the wait. Waiting falls back to Idle instead, as nothing was up yet.
    const bool hadTip = state_ == State::Showing || state_ == State::BetweenButtons;
    state_ = hadTip && !reset ? State::BetweenButtons : State::Idle;
    wait_.Stop();
    tip_.reset();
}

// Whatever can change a tip (a move, a dialog, another program coming forward) wakes the program, and so ends here.
void TipBar::OnIdle()
{
    ToolBar::OnIdle();
    // Tracking goes on after the pointer has left the bar until the state is Idle; otherwise an
    // open tip would stay up.
    if (underMouse() || state_ != State::Idle)
        TrackTip(false);
}

void TipBar::OnLeftButton(bool down)
{
    buttonDown_ = down;
    if (down)
        HideTip(true);
}

bool TipBar::MayShowTips() const
{
    const QWidget* main = ui::MainWindow() ? ui::MainWindow() : window();
    const bool usable = main->isEnabled() && !main->isMinimized() && QApplication::activeWindow() &&
                        !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
    return usable && isVisible() && !buttonDown_ && (settings_.flyBy || settings_.tips);
}

std::optional<TipBar::Target> TipBar::TargetAt(QPoint pointer) const
{
    const QPoint point = mapFromGlobal(pointer);
    if (!rect().contains(point))
        return std::nullopt;
    // Geometry alone is not enough, since another widget may cover the bar at this point.
    const QWidget* under = QApplication::widgetAt(pointer);
    for (const int slot : controlSlots_) {
        if (!GetItemRect(slot).contains(point))
            continue;
        const QWidget* control = ui::FindControl(this, GetControlId(slot));
        if (!control || !control->isAncestorOf(under))
            return std::nullopt;
        return Target{slot, GetControlId(slot)};
    }
    const int slot = HitTest(point);
    if (slot != kNoSlot && !IsOwnSurface(under))
        return std::nullopt;
    return Target{slot, GetItemId(slot)};
}

void TipBar::TrackTip(bool waited)
{
    const QPoint pointer = QCursor::pos();
    const std::optional<Target> target = MayShowTips() ? TargetAt(pointer) : std::nullopt;
    // No target means off the bar or tips not allowed, and resets; a gap between buttons does not.
    if (!target || target->slot == kNoSlot)
        return HideTip(!target);
    if (state_ == State::Showing && target->command == command_)
        return;
    if (waited || !settings_.tips || state_ == State::Showing || state_ == State::BetweenButtons)
        return Show(*target, pointer);
    if (state_ == State::Idle) {
        state_ = State::Waiting;
        // The pointer must rest for more than the wait.
        wait_.StartOnce(base::Milliseconds(settings_.wait + 1), [this] { TrackTip(true); });
    }
}

void TipBar::Show(Target target, QPoint pointer)
{
    // This must precede the next lines: it deletes the old tip and sets the state to Idle.
    HideTip(true);
    state_ = State::Showing;
    command_ = target.command;
    if (settings_.flyBy)
        PostPrompt(command_);
    if (!settings_.tips)
        return;

    const QRect button = GetItemRect(target.slot).translated(mapToGlobal(QPoint()));
    tip_ = std::make_unique<TipWindow>(this);
    tip_->SetTipText(GetTipText(command_));
    tip_->setFont(CreateTipFont(settings_.systemFont));
    tip_->ShowTip(settings_.boxStyle, GetTipPosition(pointer, button, ScreenAround(pointer), settings_));
    OnTipOpened(command_);
}

} // namespace common
