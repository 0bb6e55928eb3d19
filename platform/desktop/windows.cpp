/*
 * Publishes windows as listeners whose channel names carry a token and digests of class and
 * caption, so other programs find a window by listing channels, without asking its owner. The Post
 * and Move functions look the channel up by token and send a verb with its fields as text. On the
 * receiving side `Receive` acts at once or, while a modal widget is open, leaves the packet in
 * `waiting_`, which a timer tries again.
 */
#include "platform/desktop/windows.h"

#include "platform/base/format.h"
#include "platform/ui/application.h"

#include <QApplication>
#include <QRandomGenerator>

namespace desktop {
namespace {

// A window's channel is "window.<token>.<digest of its class>.<digest of its caption>".
constexpr std::string_view kPrefix = "window.";

constexpr char kClose[] = "close";
constexpr char kRaise[] = "raise";
constexpr char kMove[] = "move";
constexpr char kText[] = "text";
constexpr char kKey[] = "key";

/// How often a packet that waits for the program's boxes to close looks again.
constexpr std::chrono::milliseconds kWaitForBoxes{100};

std::string PrefixOf(WindowToken window)
{
    // The closing dot keeps token 12 from matching the channel of token 123.
    return base::Format("%s%u.", kPrefix, window);
}

std::string ClassPart(std::string_view className)
{
    // The dots on both sides let this match only the class: the caption's digest ends the name and
    // has no dot after it.
    return '.' + Digest(base::ToUpper(className)) + '.';
}

std::string CaptionPart(std::string_view caption)
{
    return Digest(base::ToUpper(caption));
}

WindowToken FreeToken()
{
    for (;;) {
        // The random number is cut to 16 bits, which may give 0, the value for no window, or a
        // token already in use on the site; both are drawn again.
        if (const auto token = static_cast<WindowToken>(QRandomGenerator::global()->generate());
            token && !IsWindow(token))
            return token;
    }
}

bool Tell(WindowToken window, const Packet& packet)
{
    const std::vector<std::string> channels = OpenChannels(PrefixOf(window));
    return !channels.empty() && PostTo(channels.front(), packet);
}

} // namespace

PublishedWindow::PublishedWindow(QWidget* window, std::string_view className, std::string_view caption)
    : window_(window)
{
    const WindowToken token = FreeToken();
    const auto receive = [this](Listener::Peer, const Packet& packet, const Listener::Answer& answer) {
        if (Receive(packet)) {
            answer({});
        } else {
            // The answer is kept with the packet, so the listener passes on nothing more from this
            // peer until it is given.
            waiting_.emplace_back(packet, answer);
            waitForBoxes_.start();
        }
    };
    waitForBoxes_.setInterval(kWaitForBoxes);
    QObject::connect(&waitForBoxes_, &QTimer::timeout, &waitForBoxes_, [this] { ReceiveWaiting(); });
    listener_ = Listener::Open(base::Format("%s%u", kPrefix, token) + ClassPart(className) + CaptionPart(caption),
                               {.receiveLater = receive});
    token_ = listener_ ? token : 0;
}

// Closing the window may ask the operator first, and what the program is told may open a box of its own: while a box or
// dialog is open, these wait for it. Raising and moving the window open none.
bool PublishedWindow::Receive(const Packet& packet)
{
    const std::string& verb = packet.front();
    if (verb == kRaise)
        ui::BringToTop(window_);
    else if (verb == kMove && packet.size() == 3)
        window_->move(base::LeadingNumber(packet[1]), base::LeadingNumber(packet[2]));
    else if (QApplication::activeModalWidget())
        return false;
    else if (verb == kClose)
        window_->close();
    else if (verb == kText && packet.size() == 2 && onText)
        onText(packet[1]);
    else if (verb == kKey && packet.size() == 2 && onKey)
        onKey(base::LeadingNumber(packet[1]));
    // An unknown verb or a wrong number of fields also counts as handled; otherwise the packet
    // would be tried again forever.
    return true;
}

void PublishedWindow::ReceiveWaiting()
{
    // Stops at the first packet that still has to wait, which keeps the order of arrival; the
    // timer runs on until the queue is empty.
    while (!waiting_.empty() && Receive(waiting_.front().first)) {
        // Moved out first, because `pop_front` destroys the entry that holds it.
        const Listener::Answer answer = std::move(waiting_.front().second);
        waiting_.pop_front();
        answer({});
    }
    if (waiting_.empty())
        waitForBoxes_.stop();
}

WindowToken FindWindow(std::string_view className, std::string_view caption)
{
    for (const std::string& channel : OpenChannels(kPrefix)) {
        const bool sameClass = className.empty() || channel.find(ClassPart(className)) != channel.npos;
        // The number behind the prefix ends at the next dot, so "window.513." and what follows
        // gives 513.
        if (sameClass && (caption.empty() || channel.ends_with(CaptionPart(caption))))
            return static_cast<WindowToken>(base::LeadingNumber(channel.substr(kPrefix.size())));
    }
    return 0;
}

bool IsWindow(WindowToken window)
{
    return window != 0 && !OpenChannels(PrefixOf(window)).empty();
}

bool PostClose(WindowToken window)
{
    return Tell(window, {kClose});
}

bool BringWindowToTop(WindowToken window)
{
    return Tell(window, {kRaise});
}

bool MoveWindow(WindowToken window, QPoint position)
{
    return Tell(window, {kMove, std::to_string(position.x()), std::to_string(position.y())});
}

bool PostText(WindowToken window, std::string_view text)
{
    return Tell(window, {kText, std::string(text)});
}

bool PostKey(WindowToken window, int keyCode)
{
    return Tell(window, {kKey, std::to_string(keyCode)});
}

} // namespace desktop
