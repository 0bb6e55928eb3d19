#include "platform/desktop/dde.h"
#include "platform/desktop/help.h"
#include "platform/desktop/windows.h"
#include "testing/operator/operator_test.h"

#include <QLocalSocket>
#include <QTimer>
#include <QtEndian>

#include <random>

using namespace desktop;
using testing::ElementsAre;

namespace {

class Peers : public twtest::OperatorTest {
protected:
    std::unique_ptr<DdeService> Offer()
    {
        return DdeService::Register(
            "SAMPLE",
            {.connect = [](auto, const std::string& topic) { return topic == "Topic"; },
             .poke = [this](auto, const std::string& item, const std::string& data) { return Log(item + data); },
             .execute = [this](auto, const std::string& command) { return Log(command); },
             .disconnect = [this](auto) { Log("bye"); }});
    }

    bool Log(const std::string& event) { return log.emplace_back(event) != "refuse"; }

    std::vector<std::string> log;
};

TEST_F(Peers, AWindowIsFoundAndSteeredWhileItIsPublished)
{
    QWidget window;
    auto published = std::make_unique<PublishedWindow>(&window, "Main", "Job Status");
    published->onText = [this](const std::string& text) { Log(text); };
    const WindowToken token = published->Token();
    EXPECT_EQ(FindWindow("", "JOB STATUS"), token);
    EXPECT_EQ(FindWindow("Main", ""), token);
    EXPECT_EQ(FindWindow("Other", "Job Status"), 0);

    user.Do([&] { EXPECT_TRUE(BringWindowToTop(token) && MoveWindow(token, {30, 40}) && PostText(token, "hello")); });
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), QPoint(30, 40));
    EXPECT_THAT(log, ElementsAre("hello"));

    const QByteArray site = qgetenv("TARNWELL_SITE");
    qputenv("TARNWELL_SITE", site + "2");
    EXPECT_FALSE(IsWindow(token));
    qputenv("TARNWELL_SITE", site);
    published.reset();
    EXPECT_FALSE(IsWindow(token));
    EXPECT_FALSE(PostClose(token));
}

TEST_F(Peers, AConversationPokesAndExecutes)
{
    EXPECT_FALSE(DdeConversation::Connect("SAMPLE", "Topic"));
    const auto service = Offer();
    EXPECT_FALSE(DdeConversation::Connect("SAMPLE", "Other"));
    auto conversation = DdeConversation::Connect("sample", "Topic");
    ASSERT_TRUE(conversation);
    EXPECT_TRUE(conversation->PokeWord("Size", 0x4241));
    EXPECT_FALSE(conversation->Execute("refuse"));
    user.Do([&] { conversation.reset(); });
    EXPECT_THAT(log, ElementsAre("SizeAB", "refuse", "bye"));
}

TEST_F(Peers, AListenerHandlesOnePacketAtATimeWhicheverPeersSendThem)
{
    int depth = 0;
    int deepest = 0;
    const auto receive = [&](Listener::Peer, const Packet& packet) {
        const auto unwind = qScopeGuard([&] { --depth; });
        deepest = std::max(deepest, ++depth);
        Log(packet.at(0));
        // As a box does, while the operator reads it.
        QEventLoop box;
        QTimer::singleShot(std::chrono::milliseconds(30), &box, &QEventLoop::quit);
        box.exec();
        return Packet();
    };
    const auto listener = Listener::Open("turns", {receive});
    ASSERT_TRUE(listener);
    std::vector<std::unique_ptr<Connection>> peers;
    for (int peer = 0; peer < 3; ++peer)
        peers.push_back(Connection::Open("turns"));
    for (const char* packet : {"A1", "A2"})
        EXPECT_TRUE(peers[0]->Post({packet}));
    EXPECT_TRUE(peers[1]->Post({"B1"}));
    EXPECT_TRUE(peers[2]->Post({"C1"}));
    user.Settle();
    EXPECT_EQ(deepest, 1);
    EXPECT_THAT(log, ElementsAre("A1", "B1", "C1", "A2"));
}

TEST_F(Peers, AListenerMayEndInsideItsHandlerWhileOthersWaitTheirTurn)
{
    for (const bool inLoop : {false, true}) {
        SCOPED_TRACE(inLoop);
        std::unique_ptr<Listener> listener;
        const auto receive = [&](Listener::Peer, const Packet& packet) {
            Log(packet.at(0));
            if (inLoop) {
                // The listener ends while its handler waits, as in a box, and the peers leave meanwhile.
                QEventLoop box;
                QTimer::singleShot(0, &box, [&] { listener.reset(); });
                QTimer::singleShot(std::chrono::milliseconds(20), &box, &QEventLoop::quit);
                box.exec();
            } else {
                listener.reset();
            }
            return Packet{"answer"};
        };
        listener = Listener::Open("ending", {receive, [this](Listener::Peer) { Log("gone"); }});
        ASSERT_TRUE(listener);
        std::vector<std::unique_ptr<Connection>> peers;
        for (const char* packet : {"A", "B", "C"}) {
            EXPECT_TRUE(peers.emplace_back(Connection::Open("ending"))->Post({packet}));
            EXPECT_TRUE(peers.back()->Post({packet}));
        }
        user.Do([&] { peers.pop_back(); });
        user.Settle();
        EXPECT_FALSE(listener);
        EXPECT_THAT(log, ElementsAre("A"));
        log.clear();
    }
}

TEST_F(Peers, AListenerThatEndsRemovesOnlyItsOwnSocket)
{
    const base::HostPath socket =
        SocketDirectory() / (Digest(std::filesystem::canonical(base::SiteDirectory()).native()) + ".help.x");
    auto first = Listener::Open("help.x", {});
    ASSERT_TRUE(first);
    // As a program that starts while the first ends, once the first has stopped answering and before it has gone.
    std::filesystem::remove(socket);
    auto second = Listener::Open("help.x", {});
    ASSERT_TRUE(second);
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
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        // Small numbers and many zeros make plausible lengths.
        QByteArray& bytes = streams.emplace_back(random() % 40, '\0');
        std::ranges::generate(bytes, [&] { return static_cast<char>(random() % 4 ? 0 : random() % 24); });
    }
    const std::string site = Digest(std::filesystem::canonical(base::SiteDirectory()).native());
    const std::vector<std::string> channels = OpenChannels("");
    ASSERT_EQ(channels.size(), 3u);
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

    EXPECT_TRUE(Connection::Open(OpenChannels("dde.").at(0))->Post({"execute", "before connecting"}));
    auto conversation = DdeConversation::Connect("SAMPLE", "Topic");
    EXPECT_TRUE(conversation && conversation->Execute("dde"));
    user.Do([&] {
        EXPECT_TRUE(PostText(published.Token(), "window"));
        EXPECT_TRUE(PostToHelpViewer({.file = "SAMPLE.HLP", .command = HelpCommand::PartialKey, .keyword = "help"}));
    });
    EXPECT_THAT(log, ElementsAre("dde", "window", "help"));
}

} // namespace
