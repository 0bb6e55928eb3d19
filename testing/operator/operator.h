#pragma once

#include "platform/ui/commands.h"
#include "testing/operator/window.h"

#include <deque>
#include <set>

namespace twtest {

/// Plays the operator. An action names a responder for every modal window that it should bring up:
///
///     user.Run(Command::Erase, [](Dialog& dialog) { dialog.Ok(); }, BoxWith("succeeded"));
///
/// A modal window that nobody expects, one that is left open and a responder that is never used each fail the test;
/// none can hang it. When an action returns, everything that it set going through the event loop has happened.
class Operator : public QObject {
public:
    Operator();
    ~Operator() override;

    static Operator& Current();

    /// Does anything that may open modal windows or post events.
    template <class... Then>
    void Do(const std::function<void()>& action, Then... then)
    {
        Act(nullptr, action, {then...});
    }

    /// Lets pending events happen.
    template <class... Then>
    void Settle(Then... then)
    {
        Act(nullptr, [] {}, {then...});
    }

    /// Chooses a command of the program's main frame, which must be enabled.
    template <class... Then>
    void Run(ui::Id command, Then... then)
    {
        Act(nullptr, [&] { Trigger(command); }, {then...});
    }

    bool CanRun(ui::Id command) const { return FrameCommands().IsEnabled(command); }
    bool SeesChecked(ui::Id command) const { return FrameCommands().IsChecked(command); }

    /// Shows a window that the test made, and activates it.
    Window Show(QWidget* window);

    /// Leaves the modal windows of this template alone; for progress windows, which close by themselves.
    void Ignore(ui::Id templateId) { ignored_.insert(templateId); }

    void Act(QWidget* window, const std::function<void()>& action, Responders responders);

private:
    static ui::Commands& FrameCommands();
    static void Trigger(ui::Id command);

    bool eventFilter(QObject* receiver, QEvent* event) override;
    void Respond(QWidget* window);
    Responder NextResponder();
    void ProcessEvents();

    /// One queue for each action under way, the innermost last.
    std::vector<std::deque<Responder>> expected_;
    std::set<int> ignored_;
    std::uint64_t eventsSeen_ = 0;
};

} // namespace twtest
