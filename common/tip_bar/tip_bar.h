#pragma once

#include "common/tip_bar/tip_window.h"
#include "common/tip_bar/tool_bar.h"
#include "platform/base/clock.h"

namespace common {

/// A tool bar that names the button under the resting pointer in a tip, and has the main window show its prompt.
/// Once a tip is up, the bar's other buttons show theirs at once, until the pointer leaves the bar or clicks.
class TipBar : public ToolBar {
public:
    /// The settings are read from `profile` now, and written back to it when the bar goes.
    TipBar(base::IniFile profile, ui::Commands& commands, QWidget* parent);
    ~TipBar() override;

    /// Gives a tip to the child control that lies over this separator.
    void AddControlIndex(int index) { controlSlots_.push_back(index); }

    bool GetFlyBy() const { return settings_.flyBy; }
    bool GetTips() const { return settings_.tips; }
    std::uint16_t GetWait() const { return settings_.wait; }
    BoxStyle GetBoxStyle() const { return settings_.boxStyle; }
    bool GetDisplay() const { return settings_.display; }
    bool GetSystemFont() const { return settings_.systemFont; }

    void SetFlyBy(bool on) { settings_.flyBy = on; }
    void SetTips(bool on) { settings_.tips = on; }
    void SetWait(std::uint16_t milliseconds) { settings_.wait = milliseconds; }
    void SetBoxStyle(BoxStyle style) { settings_.boxStyle = style; }
    /// Also shows or hides the bar.
    void SetDisplay(bool on);
    void SetSystemFont(bool on) { settings_.systemFont = on; }

    /// The tip that is open, or null.
    const TipWindow* Tip() const { return tip_.get(); }

    virtual QString GetTipText(int command) const = 0;
    /// The id of the control over a slot that `AddControlIndex` named. It stands for a command in tips and prompts.
    virtual int GetControlId(int index) const { return GetItemId(index); }

protected:
    virtual void OnTipOpened(int /*command*/) {}

    /// Withdraws the tip and the prompt. With `reset`, the next tip has to be waited for again.
    void HideTip(bool reset);

    void OnIdle() override;
    void OnLeftButton(bool down) override;

private:
    enum class State {
        Idle,
        /// The pointer is over a button, and `wait_` runs.
        Waiting,
        /// The prompt or the tip of `command_` is up.
        Showing,
        /// A tip was up, and the pointer has not left the bar since.
        BetweenButtons,
    };

    /// What the pointer is over. A gap of the bar has no slot.
    struct Target {
        int slot = kNoSlot;
        int command = 0;
    };

    bool MayShowTips() const;
    /// Empty when the pointer is off the bar, or another window covers it there.
    std::optional<Target> TargetAt(QPoint pointer) const;
    void TrackTip(bool waited);
    void Show(Target target, QPoint pointer);

    base::IniFile profile_;
    TipSettings settings_;
    std::vector<int> controlSlots_;
    State state_ = State::Idle;
    int command_ = 0;
    bool buttonDown_ = false;
    base::Timer wait_;
    std::unique_ptr<TipWindow> tip_;
};

} // namespace common
