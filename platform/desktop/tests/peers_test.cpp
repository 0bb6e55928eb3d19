#include "platform/desktop/dde.h"
#include "platform/desktop/windows.h"
#include "testing/operator/operator_test.h"

#include <QLocalSocket>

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

TEST_F(Peers, GarbageOnTheSocketHarmsNothing)
{
    const auto service = Offer();
    const std::string channel = OpenChannels("dde.").at(0);
    const std::string site = Digest(std::filesystem::canonical(base::SiteDirectory()).native());
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        // Small numbers and many zeros make plausible lengths.
        QByteArray bytes(random() % 40, 0);
        std::ranges::generate(bytes, [&] { return static_cast<char>(random() % 4 ? 0 : random() % 24); });
        QLocalSocket socket;
        socket.connectToServer(QString::fromStdString(SocketDirectory() / (site + '.' + channel)));
        ASSERT_EQ(socket.write(bytes), bytes.size());
        user.Do([&] { socket.flush(); });
    }
    EXPECT_TRUE(Connection::Open(channel)->Post({"execute", "before connecting"}));
    EXPECT_TRUE(DdeConversation::Connect("SAMPLE", "Topic"));
    EXPECT_TRUE(log.empty());
}

} // namespace
