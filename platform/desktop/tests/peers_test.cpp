/*
 * Plays both ends of the suite's local sockets in one process: published windows, DDE services,
 * help requests and bare listeners on one side, well-behaved or hostile peers on the other.
 * Handlers note what reaches them in the fixture's `log`, and the tests compare that with what was
 * sent. Since sender and receiver share a thread, a test that posts without waiting has to run the
 * event loop before it looks at the result, through `user` or `ProcessEventsFor`. The later tests
 * speak the wire format by hand, with `Counted`, `Request` and `RawPeer`, to send what
 * `Connection` would not.
 */
#include "platform/base/text.h"
#include "platform/desktop/dde.h"
#include "platform/desktop/help.h"
#include "platform/desktop/windows.h"
#include "testing/operator/operator_test.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>
#include <QtEndian>

#include <random>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace desktop;
using testing::ElementsAre;

namespace {

class Peers : public twtest::OperatorTest {
protected:
    // The callbacks hold `this` and write to `log`, so the service must end before the fixture
    // does; the tests keep it in a local variable.
    std::unique_ptr<DdeService> Offer()
    {
        return DdeService::Register(
            "SAMPLE",
            {.connect = [](auto, const std::string& topic) { return topic == "Topic"; },
             .poke = [this](auto, const std::string& item, const std::string& data) { return Log(item + data); },
             .execute = [this](auto, const std::string& command) { return Log(command); },
             .disconnect = [this](auto) { Log("bye"); }});
    }

    // The event is recorded even when it is refused: `emplace_back` returns the new entry, and
    // only the text "refuse" makes the answer false. Poke and execute hand that answer on to the
    // peer.
    bool Log(const std::string& event) { return log.emplace_back(event) != "refuse"; }

    std::vector<std::string> log;
};

TEST_F(Peers, AWindowIsFoundAndSteeredWhileItIsPublished)
{
    QWidget window;
    // Held by pointer so that the test can end the publication while the window itself lives on.
    auto published = std::make_unique<PublishedWindow>(&window, "Main", "Job Status");
    published->onText = [this](const std::string& text) { Log(text); };
    const WindowToken token = published->Token();
    // The caption differs in case from the published one and still matches; the empty class
    // matches any.
    EXPECT_EQ(FindWindow("", "JOB STATUS"), token);
    EXPECT_EQ(FindWindow("Main", ""), token);
    EXPECT_EQ(FindWindow("Other", "Job Status"), 0);

    user.Do([&] { EXPECT_TRUE(BringWindowToTop(token) && MoveWindow(token, {30, 40}) && PostText(token, "hello")); });
    // The test never shows the window, so it can only be visible because the raise packet arrived.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), QPoint(30, 40));
    EXPECT_THAT(log, ElementsAre("hello"));

    const QByteArray site = qgetenv("TARNWELL_SITE");
    // Another site directory name makes this process look for channels elsewhere, where the token
    // is unknown. The old value is put back before the publication ends, so that the next check
    // fails to find the window for that reason alone.
    qputenv("TARNWELL_SITE", site + "2");
    EXPECT_FALSE(IsWindow(token));
    qputenv("TARNWELL_SITE", site);
    published.reset();
    EXPECT_FALSE(IsWindow(token));
    EXPECT_FALSE(PostClose(token));
}

TEST_F(Peers, AConversationPokesAndExecutes)
{
    // No service is registered yet, so there is nobody to connect to. Once there is one, a wrong
    // topic is still refused, while the service name matches in any case.
    EXPECT_FALSE(DdeConversation::Connect("SAMPLE", "Topic"));
    const auto service = Offer();
    EXPECT_FALSE(DdeConversation::Connect("SAMPLE", "Other"));
    auto conversation = DdeConversation::Connect("sample", "Topic");
    ASSERT_TRUE(conversation);
    // The word goes out low byte first: 0x4241 becomes 0x41, 0x42, which is "AB", and the log gets
    // "SizeAB".
    EXPECT_TRUE(conversation->PokeWord("Size", 0x4241));
    EXPECT_FALSE(conversation->Execute("refuse"));
    // The conversation ends inside `Do` so that the service gets to log "bye" before the check.
    user.Do([&] { conversation.reset(); });
    EXPECT_THAT(log, ElementsAre("SizeAB", "refuse", "bye"));
}

TEST_F(Peers, APeerWhoseAnswerIsToComeWaitsAloneWhileTheOthersTakeTheirTurns)
{
    // Keeps the answer beyond the handler's return; until it is called, the listener owes the
    // first peer a reply.
    std::optional<Listener::Answer> later;
    const auto receive = [&](Listener::Peer, const Packet& packet, const Listener::Answer& answer) {
        Log(packet.at(0));
        // As a box does that decides the answer, while the operator reads it.
        if (packet.at(0) == "A1")
            later = answer;
        else
            answer({"ok " + packet[0]});
    };
    const auto listener = Listener::Open("turns", {.receiveLater = receive});
    ASSERT_TRUE(listener);
    std::vector<std::unique_ptr<Connection>> peers;
    for (int peer = 0; peer < 3; ++peer)
        peers.push_back(Connection::Open("turns"));
    // Both packets travel on one connection. A1 stays unanswered, so A2 must not reach the handler
    // yet.
    for (const char* packet : {"A1", "A2"})
        EXPECT_TRUE(peers[0]->Post({packet}));
    for (const char* packet : {"B1", "B2"})
        EXPECT_TRUE(peers[1]->Post({packet}));
    EXPECT_TRUE(peers[2]->Post({"C1"}));
    user.Settle();
    // The order among different peers is left open, but A2 has to be missing from the list.
    EXPECT_THAT(log, testing::UnorderedElementsAre("A1", "B1", "B2", "C1"));
    EXPECT_EQ(log.front(), "A1");

    QElapsedTimer timer;
    timer.start();
    // Ask may wait five seconds, yet has to be back within one: the unanswered A1 must not slow
    // down a newcomer.
    EXPECT_EQ(Connection::Open("turns")->Ask({"D1"}, std::chrono::seconds(5)), Packet{"ok D1"});
    EXPECT_LT(timer.elapsed(), 1000);
    // The first call answers A1 and lets A2 through; the second must have no effect. The log then
    // holds A1, B1, B2, C1, D1 and A2, six entries with A2 last.
    ASSERT_TRUE(later && !later->PeerHasGone());
    (*later)({"done"});
    (*later)({"twice"});
    user.Settle();
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(log.back(), "A2");
}

TEST_F(Peers, WhatAPeerSentBeforeItLeftWhileItsAnswerWasToComeIsDropped)
{
    // Packets that fill what the listener reads ahead keep the socket from seeing that the peer has gone; an empty
    // answer sends nothing that could fail.
    for (const std::size_t size : {std::size_t{1}, std::size_t{60'000}}) {
        // Together with the sizes this gives four rounds, each with a listener and a peer of its
        // own.
        for (const Packet& answer : {Packet(), Packet{"late"}}) {
            std::vector<Listener::Answer> later;
            const auto receive = [&](Listener::Peer, const Packet& packet, const Listener::Answer& answer) {
                // Only the first character is logged, since a packet may be 60,000 characters
                // long.
                Log(packet.at(0).substr(0, 1));
                later.push_back(answer);
            };
            const auto listener = Listener::Open("leaving", {.receiveLater = receive});
            ASSERT_TRUE(listener);
            auto peer = Connection::Open("leaving");
            for (const char packet : {'1', '2', '3'})
                EXPECT_TRUE(peer->Post({std::string(size, packet)}));
            // Delivers the first packet while the peer is still there; the peer leaves only in the
            // next step, with its answer open.
            user.Settle();
            user.Do([&] { peer.reset(); });
            ASSERT_EQ(later.size(), 1u);
            EXPECT_TRUE(later.front().PeerHasGone());
            // A late answer would normally release the next packet. As the peer has gone, "2" and
            // "3" must not follow.
            user.Do([&] { later.front()(answer); });
            EXPECT_THAT(log, ElementsAre("1")) << size << " bytes, answered with " << answer.size() << " fields";
            log.clear();
        }
    }
}

TEST_F(Peers, AListenerMayEndInsideItsHandlerWhileOthersWaitTheirTurn)
{
    for (const bool inLoop : {false, true}) {
        SCOPED_TRACE(inLoop);
        // Declared ahead of the handler, which captures it by reference and ends it from within.
        std::unique_ptr<Listener> listener;
        const auto receive = [&](Listener::Peer, const Packet& packet) {
            Log(packet.at(0));
            if (inLoop) {
                // The listener ends while its handler waits, as in a box, and the peers leave meanwhile.
                QEventLoop box;
                // The timer fires inside the nested loop, so the listener is destroyed while its
                // handler is still on the stack. The loop then runs on until 20 ms are over, which
                // gives leftover events of the peers time to arrive.
                QTimer::singleShot(0, &box, [&] { listener.reset(); });
                QTimer::singleShot(std::chrono::milliseconds(20), &box, &QEventLoop::quit);
                box.exec();
            } else {
                listener.reset();
            }
            // By now the listener that called the handler is gone, so this return value comes back
            // to an object that has ended.
            return Packet{"answer"};
        };
        // The second callback would log "gone" for a peer that leaves. Neither expectation below
        // allows that entry, so a call after the end fails the test.
        listener = Listener::Open("ending", {receive, [this](Listener::Peer) { Log("gone"); }});
        ASSERT_TRUE(listener);
        std::vector<std::unique_ptr<Connection>> peers;
        for (const char* packet : {"A", "B", "C"}) {
            // Each peer posts its letter twice, so that packets of the same peer and of others are
            // pending when the listener ends. `IsSubsetOf` uses each letter once, so a second "A"
            // fails too.
            EXPECT_TRUE(peers.emplace_back(Connection::Open("ending"))->Post({packet}));
            EXPECT_TRUE(peers.back()->Post({packet}));
        }
        user.Do([&] { peers.pop_back(); });
        user.Settle();
        EXPECT_FALSE(listener);
        // While the first handler waits, the others are served; once the listener has ended, nobody is.
        if (inLoop)
            EXPECT_THAT(log, testing::AllOf(testing::Contains("A"), testing::IsSubsetOf({"A", "B", "C"})));
        else
            EXPECT_THAT(log, ElementsAre("A"));
        log.clear();
    }
}

TEST_F(Peers, AListenerThatEndsRemovesOnlyItsOwnSocket)
{
    // A socket's file name is the digest of the canonical site path, a dot and the channel name.
    const base::HostPath socket =
        SocketDirectory() / (Digest(std::filesystem::canonical(base::SiteDirectory()).native()) + ".help.x");
    auto first = Listener::Open("help.x", {});
    ASSERT_TRUE(first);
    // As a program that starts while the first ends, once the first has stopped answering and before it has gone.
    std::filesystem::remove(socket);
    // The first listener still has its socket open, only without a file name, so the second can
    // create a new file under the same name.
    auto second = Listener::Open("help.x", {});
    ASSERT_TRUE(second);
    // The file at that path now belongs to the second listener. Removing it by name alone would
    // make the second unreachable, which the next line would show as an empty list.
    first.reset();
    EXPECT_THAT(OpenChannels("help."), ElementsAre("help.x"));
    second.reset();
    EXPECT_FALSE(std::filesystem::exists(socket));
    EXPECT_THAT(OpenChannels(""), testing::IsEmpty());
}

/// What a peer sends: a 32-bit length, then whatever it likes.
QByteArray Counted(std::uint32_t length, const QByteArray& content = {})
{
    QByteArray bytes(sizeof length, 0);
    // The length is written as given and need not fit the content. Counted(8, Counted(4))
    // announces 8 bytes but carries only 4, which in turn announce a field of 4 that never comes.
    qToLittleEndian(length, bytes.data());
    return bytes + content;
}

TEST_F(Peers, NothingAPeerSendsHarmsAListener)
{
    QWidget window;
    PublishedWindow published(&window, "Main", "Job Status");
    published.onText = [this](const std::string& text) { Log(text); };
    const auto service = Offer();
    const auto help = ListenForHelp("SAMPLE.HLP", [this](const HelpRequest& request) { Log(request.keyword); });

    constexpr std::uint32_t kLargest = 64 * 1024;
    const QByteArray filler(kLargest, 'x');
    // The streams cover nothing at all, a cut-off length, an empty packet, packets that stop early
    // and fields longer than their packet. With kLargest at 65,536, one stream is a whole packet
    // of exactly that size (4 + 65,532) and another is consistent in itself but one byte longer (4
    // + 65,533).
    std::vector<QByteArray> streams = {
        {},
        QByteArray(1, '\0'),
        Counted(0),
        Counted(8, Counted(4)),
        Counted(8, Counted(100, "ab")),
        Counted(8, Counted(0xFFFFFFFF, "abcd")),
        Counted(kLargest, Counted(kLargest - 4, filler.first(kLargest - 4))),
        Counted(kLargest, Counted(kLargest - 4, filler.first(100))),
        Counted(kLargest + 1, Counted(kLargest - 3, filler.first(kLargest - 3))),
        Counted(0xFFFFFFFF, filler),
    };
    // The fixed seed gives the same streams on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        // Small numbers and many zeros make plausible lengths.
        QByteArray& bytes = streams.emplace_back(random() % 40, '\0');
        // Three bytes in four are 0 and the rest lie between 0 and 23.
        std::ranges::generate(bytes, [&] { return static_cast<char>(random() % 4 ? 0 : random() % 24); });
    }
    const std::string site = Digest(std::filesystem::canonical(base::SiteDirectory()).native());
    const std::vector<std::string> channels = OpenChannels("");
    // One channel each for the window, the DDE service and the help listener; every stream below
    // goes to all three.
    ASSERT_EQ(channels.size(), 3u);
    // Returns the socket so that the caller decides how the peer ends: a dropped result
    // disconnects at once, a kept one stays connected.
    const auto say = [&](const std::string& channel, const QByteArray& bytes) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(QString::fromStdString(SocketDirectory() / (site + '.' + channel)));
        EXPECT_EQ(socket->write(bytes), bytes.size());
        user.Do([&] { socket->flush(); });
        return socket;
    };
    std::vector<std::unique_ptr<QLocalSocket>> stalled;
    for (const std::string& channel : channels) {
        for (const QByteArray& bytes : streams)
            say(channel, bytes);
        // A peer that stops in the middle of a packet and stays holds up nobody.
        stalled.push_back(say(channel, Counted(8, Counted(4))));
    }

    // An execute on a connection that never opened a conversation must not reach the service, so
    // its text is missing from the log below.
    EXPECT_TRUE(Connection::Open(OpenChannels("dde.").at(0))->Post({"execute", "before connecting"}));
    auto conversation = DdeConversation::Connect("SAMPLE", "Topic");
    EXPECT_TRUE(conversation && conversation->Execute("dde"));
    user.Do([&] {
        EXPECT_TRUE(PostText(published.Token(), "window"));
        EXPECT_TRUE(PostToHelpViewer({.file = "SAMPLE.HLP", .command = HelpCommand::PartialKey, .keyword = "help"}));
    });
    // Exactly these three entries show two things: each listener still works, and none of the
    // malformed streams got through to a handler. The conversation is still open, so there is no
    // "bye" either.
    EXPECT_THAT(log, ElementsAre("dde", "window", "help"));
}

/// A peer of its own, which sends and reads only as the test says, and never waits.
class RawPeer {
public:
    explicit RawPeer(const std::string& channel)
    {
        const std::string site = Digest(std::filesystem::canonical(base::SiteDirectory()).native());
        sockaddr_un address{.sun_family = AF_UNIX};
        base::CopyText(address.sun_path, (SocketDirectory() / (site + '.' + channel)).native());
        descriptor_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // The system completes a local connect before the listener accepts it, so `Connected` can
        // hold although the event loop has not run yet. With a full queue the non-blocking call
        // fails instead of waiting.
        connected_ = ::connect(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    // The destructor closes the descriptor; a copy would close it a second time.
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;
    ~RawPeer() { ::close(descriptor_); }

    bool Connected() const { return connected_; }

    /// How much of the bytes the system took.
    std::size_t Send(const QByteArray& bytes)
    {
        // Without MSG_NOSIGNAL, sending to a listener that has closed the connection would raise
        // SIGPIPE and end the test program. A full socket gives an error at once, which counts as
        // 0 bytes.
        const ssize_t sent = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        return sent > 0 ? static_cast<std::size_t>(sent) : 0;
    }

    /// Whether the listener has closed the connection.
    bool Closed() const
    {
        // Polling takes nothing from the socket, so unread answers stay unread. POLLRDHUP has to
        // be asked for, while POLLHUP and POLLERR are reported in any case; the timeout of 0 keeps
        // the call from waiting.
        pollfd descriptor{.fd = descriptor_, .events = POLLRDHUP};
        return ::poll(&descriptor, 1, 0) > 0 && (descriptor.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }

private:
    int descriptor_ = -1;
    bool connected_ = false;
};

/// A packet of one field, as a peer sends it.
QByteArray Request(const QByteArray& field)
{
    // For "question", 8 bytes, the field takes 4 + 8 = 12 bytes, so the packet announces 12 and is
    // 16 bytes long in all.
    return Counted(static_cast<std::uint32_t>(field.size() + 4), Counted(field.size(), field));
}

void ProcessEventsFor(std::chrono::milliseconds time)
{
    QElapsedTimer timer;
    timer.start();
    // `processEvents` returns when nothing is pending, so it is called again until the time is up;
    // timers that fall due meanwhile get their turn.
    while (timer.elapsed() < time.count())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST_F(Peers, APeerIsReadOnePacketAheadAndDroppedWhenItLeavesItsAnswersUnread)
{
    // A peer whose answer waits for the operator: all it sends meanwhile stays with the system, which holds it back.
    std::vector<Listener::Answer> held;
    const auto holding =
        Listener::Open("holding", {.receiveLater = [&](Listener::Peer, const Packet&, const Listener::Answer& answer) {
                           held.push_back(answer);
                       }});
    ASSERT_TRUE(holding);
    RawPeer sender("holding");
    ASSERT_TRUE(sender.Connected());
    const QByteArray packet = Request(QByteArray(60'000, 'x'));
    std::size_t taken = 0;
    // 5,000 packets of 60,008 bytes are about 300 MB. A listener that kept reading would take far
    // more than the 4 MB allowed below, which leaves room for the system's buffers and the packet
    // read ahead.
    for (int round = 0; round < 5'000 && taken < 300'000'000; ++round) {
        taken += sender.Send(packet);
        QCoreApplication::processEvents();
    }
    EXPECT_LT(taken, 4'000'000u);
    EXPECT_EQ(held.size(), 1u);

    // A peer that sends request after request and reads none of the answers is dropped, and the listener never waits.
    int answered = 0;
    const auto answering = Listener::Open("answering", {[&](Listener::Peer, const Packet&) {
                                              ++answered;
                                              return Packet{std::string(1000, 'a')};
                                          }});
    ASSERT_TRUE(answering);
    RawPeer greedy("answering");
    const QByteArray request = Request("question");
    QElapsedTimer timer;
    timer.start();
    // The time limit only ends the loop if the peer is never dropped; the check after it then
    // fails.
    while (!greedy.Closed() && timer.elapsed() < 20'000) {
        greedy.Send(request);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(greedy.Closed());
    // The peer must not be dropped too early either: more than 64 requests are answered first.
    EXPECT_GT(answered, 64);
    const auto other = Connection::Open("answering");
    timer.restart();
    EXPECT_EQ(other->Ask({"question"}, std::chrono::seconds(5)), Packet{std::string(1000, 'a')});
    EXPECT_LT(timer.elapsed(), 1000);

    // A peer that sends faster than it is served goes on being read as it is served, wherever its packets begin in what
    // is read ahead.
    int served = 0;
    const auto serving = Listener::Open("serving", {[&](Listener::Peer, const Packet&) {
                                            ++served;
                                            // An empty answer leaves nothing unread at the sender,
                                            // so these peers are not dropped for the reason tested
                                            // above.
                                            return Packet();
                                        }});
    ASSERT_TRUE(serving);
    struct Sender {
        RawPeer peer{"serving"};
        int whole = 0;
        qsizetype offset = 0;
    };
    std::array<Sender, 2> senders;
    const QByteArray large = Request(QByteArray(65'000, 'x'));
    constexpr int kPackets = 50;
    const auto send = [&](Sender& sender) {
        if (sender.whole == kPackets)
            return;
        // The system may take only part of a packet. The next call goes on at `offset`, as
        // starting anew would put a length in the middle of another packet's content.
        sender.offset += static_cast<qsizetype>(sender.peer.Send(large.mid(sender.offset)));
        if (sender.offset == large.size())
            ++sender.whole, sender.offset = 0;
    };
    timer.restart();
    // The senders and the listener take turns on this thread, until all 100 packets of the two
    // senders are served or five seconds have passed.
    while (served < kPackets * 2 && timer.elapsed() < 5'000) {
        std::ranges::for_each(senders, send);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(served, kPackets * 2);
}

TEST_F(Peers, AListenerRefusesPeersPastItsBoundAndGoesOnAcceptingWhenDescriptorsRunOut)
{
    const auto listener = Listener::Open("many", {[](Listener::Peer, const Packet&) { return Packet{"yes"}; }});
    ASSERT_TRUE(listener);
    std::vector<std::unique_ptr<RawPeer>> idle;
    for (std::size_t peer = 0; peer < Listener::kMostPeers + 10; ++peer) {
        idle.push_back(std::make_unique<RawPeer>("many"));
        ASSERT_TRUE(idle.back()->Connected());
    }
    ProcessEventsFor(std::chrono::milliseconds(200));
    // The peers past the bound connect like the others; their refusal shows only as a close once
    // the listener has run.
    EXPECT_EQ(std::ranges::count_if(idle, [](const auto& peer) { return peer->Closed(); }), 10);
    // Makes room under the bound, so that the peer below cannot be turned away for that reason.
    idle.clear();
    ProcessEventsFor(std::chrono::milliseconds(50));

    // The program runs out of descriptors while a peer waits to be taken on.
    // The sanitizers need a descriptor the first time that they check a call on an object of a type.
    QSocketNotifier(0, QSocketNotifier::Read).setEnabled(false);
    QTimer warm;
    warm.start(1);
    ProcessEventsFor(std::chrono::milliseconds(20));
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    // The lower limit keeps the loop that uses up the descriptors short. The hard limit stays as
    // it was, so that the soft one can be raised again afterwards.
    const rlimit lower{std::min<rlim_t>(limit.rlim_cur, 4096), limit.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lower), 0);
    std::vector<int> taken;
    for (int descriptor; (descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        taken.push_back(descriptor);
    // The peer takes the last descriptor, so that none is left for the listener to accept it with.
    ::close(taken.back());
    taken.pop_back();
    RawPeer waiting("many");
    ASSERT_TRUE(waiting.Connected());
    // The listener runs without a free descriptor for a while, with the peer still in the queue.
    ProcessEventsFor(std::chrono::milliseconds(300));
    for (const int descriptor : taken)
        ::close(descriptor);
    ::setrlimit(RLIMIT_NOFILE, &limit);
    // Descriptors are free again; the listener now has time to take on the waiting peer, which
    // must not have been closed.
    ProcessEventsFor(std::chrono::milliseconds(300));
    EXPECT_FALSE(waiting.Closed());
    const auto later = Connection::Open("many");
    ASSERT_TRUE(later);
    EXPECT_EQ(later->Ask({"still there?"}, std::chrono::seconds(5)), Packet{"yes"});
}

TEST_F(Peers, WhatMayOpenABoxWaitsWhileAWindowsBoxIsOpen)
{
    // As a frame does that asks before it closes.
    class Asking : public QWidget {
    public:
        int asked = 0;
        int depth = 0;
        int deepest = 0;

    protected:
        void closeEvent(QCloseEvent* event) override
        {
            ++asked;
            // The box runs an event loop of its own. A second close handled in there would enter
            // this method again and raise `depth` to 2, which `deepest` would keep.
            deepest = std::max(deepest, ++depth);
            ui::MessageBox(this, "Close the window?", ui::Box::YesNo);
            --depth;
            // Keeps the window open, so that the second close finds it and asks again.
            event->ignore();
        }
    } window;
    const PublishedWindow published(&window, "Asking", "Asking");
    user.Show(&window);
    const WindowToken token = published.Token();
    user.Do(
        [&] {
            EXPECT_TRUE(PostClose(token));
            EXPECT_TRUE(PostClose(token));
        },
        [&](twtest::Window& box) {
            // Meanwhile the window is still raised and moved.
            EXPECT_TRUE(MoveWindow(token, {30, 40}));
            // Long enough for the second close to arrive while the box is open, where it has to
            // wait, whereas the move takes effect.
            ProcessEventsFor(std::chrono::milliseconds(100));
            EXPECT_EQ(window.pos(), QPoint(30, 40));
            twtest::BoxWith("Close the window?", ui::Answer::No)(box);
        });
    // The other asks once the first box has closed.
    user.Do([] { ProcessEventsFor(std::chrono::milliseconds(300)); },
            twtest::BoxWith("Close the window?", ui::Answer::No));
    EXPECT_EQ(window.asked, 2);
    EXPECT_EQ(window.deepest, 1);
}

} // namespace
