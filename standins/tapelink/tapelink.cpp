/*
 * Plays the link between a program and the tape server inside the program itself.
 * TAPESERVERREQUEST gets the server's whole answer at once, but only queues the replies: each
 * waits under a ticket that is posted to the window, and reaches it when the program passes the
 * notification to TAPESERVERREPLY. Standing requests stay open and collect events, those of other
 * programs through a channel for each process. One Link holds all of this state.
 */
#include "standins/tapelink/tapelink.h"

#include "platform/base/text.h"
#include "platform/desktop/channel.h"
#include "platform/netware/console.h"
#include "platform/netware/network_database.h"
#include "standins/tapelink/control.h"
#include "standins/tapeserver/server.h"

#include <QPointer>

#include <map>

#include <unistd.h>

namespace tapelink {
namespace {

using namespace tape;

constexpr char kRunningSemaphore[] = "D60STATE";
constexpr int kRunning = 2;
/// Each program with a standing request listens on such a channel for the events that others cause.
constexpr std::string_view kChannelPrefix = "tape.";

/// Where the replies of one request go.
struct Destination {
    // Becomes null when the window is destroyed, so Queue and Drop can tell that nobody is left to
    // answer.
    QPointer<QObject> window;
    int message = 0;
    ReplyBuffer buffer;
};

struct WaitingReply {
    Destination to;
    Reply reply;
    bool more = false;
};

struct StandingRequest {
    Destination to;
    std::string server;
};

class Link {
public:
    // Posting instead of sending lets the request return before its first reply arrives.
    void Queue(const Destination& to, Reply reply, bool more)
    {
        if (!to.window)
            return;
        waiting_[++lastNumber_] = {to, std::move(reply), more};
        ui::Post(to.window, TapeLinkNotifyMessage{.ticket = lastNumber_});
    }

    void Deliver(std::uint32_t ticket)
    {
        // Taken out first: the handler may open a box, inside which further replies are delivered.
        if (const auto taken = waiting_.extract(ticket)) {
            const auto& [to, reply, more] = taken.mapped();
            *to.buffer = reply.Encode();
            // All replies of a request share one buffer, which is filled only now. The window must
            // read it while it handles this message, before the next delivery overwrites it.
            ui::Send(to.window, TapeReplyMessage{.number = to.message, .more = more, .buffer = to.buffer});
        }
    }

    // The first standing request opens the channel, and Drop closes it when none is left.
    std::uint32_t OpenEvents(const Destination& to, const std::string& server)
    {
        if (!listener_)
            listener_ =
                desktop::Listener::Open(OwnChannel(), {[this](auto, const auto& packet) { return Receive(packet); }});
        standing_[++lastNumber_] = {to, server};
        return lastNumber_;
    }

    bool CloseEvents(std::uint32_t handle) { return standing_.erase(handle) > 0; }

    /// With a window, only its standing request gets the event.
    void QueueEvent(const std::string& server, const base::Bytes& event, const QObject* window = nullptr)
    {
        // Queue changes only waiting_ and posts, so no handler can alter standing_ during this
        // loop. The replies say that more will come, since the request stays open.
        for (const auto& [handle, request] : standing_) {
            if (request.server == server && (!window || request.to.window == window))
                Queue(request.to, {.server = server, .kind = ReplyKind::Event, .payload = event}, true);
        }
    }

    void Broadcast(const std::string& server, const std::vector<Event>& events)
    {
        if (events.empty())
            return;
        std::vector<std::unique_ptr<desktop::Connection>> others;
        // This program's own channel, such as tape.812 for process 812, is left out because
        // QueueEvent serves its windows directly; they would get each event twice.
        for (const std::string& channel : desktop::OpenChannels(kChannelPrefix)) {
            if (auto other = channel != OwnChannel() ? desktop::Connection::Open(channel) : nullptr)
                others.push_back(std::move(other));
        }
        for (const Event& event : events) {
            const base::Bytes bytes = event.Encode();
            QueueEvent(server, bytes);
            // A program that cannot be reached is dropped for the remaining events, and the others
            // still get them.
            std::erase_if(others, [&](const auto& other) {
                return !other->Post({server, std::string(base::AsText(bytes))});
            });
        }
    }

    /// Also forgets what windows that are gone have left.
    void Drop(const QObject* window)
    {
        const auto doomed = [window](const auto& entry) {
            return !entry.second.to.window || entry.second.to.window == window;
        };
        // A notification already posted may still arrive for a ticket removed here; Deliver then
        // finds nothing and does nothing.
        std::erase_if(waiting_, doomed);
        std::erase_if(standing_, doomed);
        if (standing_.empty())
            listener_.reset();
    }

    std::function<void(const SentRequest&)> observer;

private:
    static std::string OwnChannel() { return std::string(kChannelPrefix) + std::to_string(getpid()); }

    // A packet is the server's name and one encoded event. It goes to the standing requests of
    // this program and is not broadcast again, or programs would pass it round forever. The empty
    // packet returned carries no answer.
    desktop::Packet Receive(const desktop::Packet& packet)
    {
        if (const auto event = packet.size() == 2 ? Event::Decode(base::AsBytes(packet[1])) : std::nullopt)
            QueueEvent(packet[0], event->Encode());
        else
            qWarning("tapelink: dropped a damaged or oversized event from a peer (%zu fields, the last of %zu bytes)",
                     packet.size(), packet.empty() ? 0 : packet.back().size());
        return {};
    }

    // Numbers tickets and standing requests alike, from 1, so that 0 in a slot can mean that no
    // request stands.
    std::uint32_t lastNumber_ = 0;
    std::map<std::uint32_t, WaitingReply> waiting_;
    std::map<std::uint32_t, StandingRequest> standing_;
    std::unique_ptr<desktop::Listener> listener_;
};

Link& TheLink()
{
    // Never destroyed: its socket must not outlive Qt's event dispatcher.
    static Link* const link = new Link;
    return *link;
}

// The first obstacle decides the result: an unknown server, then a missing login, then the
// semaphore. A semaphore that nobody holds counts as 0, and so as not running.
SendResult Reach(const std::string& server)
{
    if (!nw::Answer("TapeLinkFindServer", [&] { return nw::console::GetSetup(server); }))
        return kUnknownServer;
    const auto status = nw::GetConnectionStatus(nw::GetConnectionID(server).ValueOr(0));
    if (!status || !status->Has(nw::kLoggedIn))
        return kNotLoggedIn;
    const auto value =
        nw::Answer("TapeLinkProbe", [&] { return nw::console::SemaphoreValue(server, kRunningSemaphore).value_or(0); });
    return value.ValueOr(0) == kRunning ? kSent : kNotRunning;
}

} // namespace

int TAPESERVERREQUEST(std::uint32_t* slot, std::string_view serverName, TapeRequestCode code, base::ByteView block,
                      QObject* window, int replyMessage, const ReplyBuffer& buffer)
{
    Link& link = TheLink();
    const std::string server = base::ToUpper(serverName);
    if (link.observer)
        link.observer({static_cast<int>(code), {block.begin(), block.end()}, server, replyMessage});
    if (const auto fault = base::InjectedFault("TAPESERVERREQUEST"))
        return *fault;
    if (!window || !buffer)
        return kBadRequest;
    const Destination to{window, replyMessage, buffer};

    // A standing request can be closed whatever has become of its server.
    if (code == TapeRequestCode::CloseEvents) {
        if (!slot || !link.CloseEvents(*slot))
            return kBadRequest;
        link.Queue(to, {.server = server, .kind = ReplyKind::Acknowledged}, false);
        return kSent;
    }
    if (const SendResult result = Reach(server); result != kSent)
        return result;
    if (code == TapeRequestCode::OpenEvents) {
        if (!slot)
            return kBadRequest;
        // A failed opening still returns kSent. The failure travels in the reply, with 0 in the
        // slot and no more replies to come.
        const auto status = static_cast<Status>(base::InjectedFault("TapeServerStatus").value_or(0));
        *slot = status == Status::Success ? link.OpenEvents(to, server) : 0;
        link.Queue(to, {.server = server, .kind = ReplyKind::EventsOpened, .status = status}, *slot != 0);
        return kSent;
    }

    // The server knows the sender by the connection that the request travels on.
    auto answer = tapeserver::Serve(server, nw::GetConnectionID(server).ValueOr(0), code, block);
    if (!answer)
        return kBadRequest;
    link.Broadcast(server, answer->events);
    // Three replies are marked true, true, false, so the window knows the last one. An answer
    // without replies queues nothing.
    for (std::size_t left = answer->replies.size(); Reply & reply : answer->replies)
        link.Queue(to, std::move(reply), --left > 0);
    // Queued after the replies, and only for the sender's own standing request on this server.
    if (answer->finished)
        link.QueueEvent(server, answer->finished->Encode(), window);
    return kSent;
}

void TAPESERVERREPLY(const TapeLinkNotifyMessage& notification)
{
    TheLink().Deliver(notification.ticket);
}

void TAPESERVERDELETEREQUESTS(const QObject* window)
{
    TheLink().Drop(window);
}

void ObserveRequests(std::function<void(const SentRequest&)> observer)
{
    TheLink().observer = std::move(observer);
}

void RaiseEvents(std::string_view server, const std::vector<Event>& events)
{
    // Standing requests keep their server in capitals and are compared exactly, so the name has to
    // be raised here too.
    TheLink().Broadcast(base::ToUpper(server), events);
}

} // namespace tapelink
