#pragma once

// Finding and steering the top-level windows of the suite's other programs.

#include "platform/desktop/channel.h"

#include <QPoint>
#include <QTimer>

#include <cstdint>
#include <deque>

class QWidget;

namespace desktop {

/// Names a published window to every program on the site. 0 is no window.
using WindowToken = std::uint16_t;

/// Makes a window findable under a class and a caption for as long as this lives, whatever its title does meanwhile.
/// What other programs send that may open a box (closing the window, `onText`, `onKey`) waits while a box or dialog is
/// open.
class PublishedWindow {
public:
    PublishedWindow(QWidget* window, std::string_view className, std::string_view caption);

    /// 0 when the window could not be published.
    WindowToken Token() const { return token_; }

    /// Told what `PostText` and `PostKey` send.
    std::function<void(const std::string&)> onText;
    std::function<void(int)> onKey;

private:
    /// Whether the packet was handled; false while it waits for the program's boxes and dialogs to close.
    bool Receive(const Packet& packet);
    void ReceiveWaiting();

    QWidget* window_;
    WindowToken token_ = 0;
    /// What may open a box waits while one is open, so that no box opens inside another: each peer's packet waits with
    /// its answer, and so, one for each peer, the listener holds no more of them than it holds peers.
    std::deque<std::pair<Packet, Listener::Answer>> waiting_;
    QTimer waitForBoxes_;
    std::unique_ptr<Listener> listener_;
};

/// A window of that class with that caption, whose case does not count. An empty class or caption matches any.
WindowToken FindWindow(std::string_view className, std::string_view caption);
bool IsWindow(WindowToken window);

// These do not wait for the other program. They answer false when the window is gone.
bool PostClose(WindowToken window);
/// Restores the window, puts it in front and gives it the focus.
bool BringWindowToTop(WindowToken window);
bool MoveWindow(WindowToken window, QPoint position);
bool PostText(WindowToken window, std::string_view text);
bool PostKey(WindowToken window, int keyCode);

} // namespace desktop
