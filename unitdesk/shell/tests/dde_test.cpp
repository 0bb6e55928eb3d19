/*
 * Plays the other programs that talk to this one over DDE. A conversation is opened on a topic,
 * named values are poked into it one by one, and an execute then acts on what has been gathered:
 * type 1 on the topic Tape Server opens or raises a window, type 2 on Shutdown asks to end the
 * program. Tests hold such a conversation inside the test process, post raw packets so that no
 * client waits for an answer, or run a separate client program. Results are read from the frame's
 * windows, boxes and menu texts.
 */
#include "platform/base/locations.h"
#include "platform/desktop/windows.h"
#include "testing/core/full_disk.h"
#include "unitdesk/shell/bars/server_bar.h"
#include "unitdesk/testing/server_window_test.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

using desktop::DdeConversation;
using testing::ElementsAre;

namespace unitdesk {
namespace {

class Dde : public ServerWindowTest {
protected:
    static DdeConversation Connect(std::string_view topic, std::uint16_t executeType)
    {
        DdeConversation client = DdeConversation::Connect("UNITDESK", topic).value();
        EXPECT_TRUE(client.PokeWord("Execute Type", executeType));
        return client;
    }

    // Runs the execute inside user.Do so that the responders in `then` can answer the boxes it
    // raises. The command text is arbitrary; the poked values decide what happens. The result
    // starts as false, so an execute that never ran counts as refused.
    template <class... Then>
    bool Execute(DdeConversation& client, Then... then)
    {
        bool accepted = false;
        user.Do([&] { accepted = client.Execute("anything"); }, then...);
        return accepted;
    }

    /// Whether all that the client program says is accepted.
    template <class... Then>
    bool FromAnotherProcess(const QStringList& topicAndSteps, Then... then)
    {
        // This process is the server that the client talks to, so it has to keep handling events
        // while the client runs. A blocking wait for the end would leave the client without
        // answers.
        QProcess client;
        QEventLoop running;
        QObject::connect(&client, &QProcess::finished, &running, &QEventLoop::quit);
        client.start(base::FindProgram("dde_client").value().c_str(), QStringList("UNITDESK") + topicAndSteps);
        if (!client.waitForStarted())
            throw twtest::CannotDo(client.errorString());
        user.Do([&] { running.exec(); }, then...);
        return client.exitStatus() == QProcess::NormalExit && client.exitCode() == EXIT_SUCCESS;
    }

    QString ReturnItem() const { return Frame().Commands().Action(Command::ReturnToCaller)->text(); }
};

TEST_F(Dde, OpensOneWindowForAServer)
{
    site::AddServer("FS2").RunTapeServer().LogIn();
    QWidget callerWindow;
    const desktop::PublishedWindow caller(&callerWindow, "Manager", "Manager");
    Start({"-spawn", "-d"});

    DdeConversation client = Connect("Tape Server", 1);
    client.Poke("Default Server", "FS1");
    client.PokeWord("Access Type", 0);
    client.PokeWord("View Type", 0);
    ASSERT_TRUE(Execute(client));
    // FS2 runs too, but access type 0 limits the list to the server that was asked for.
    EXPECT_THAT(twtest::Window(&ServerWindow()).Items(CServerBar::kServerBox), ElementsAre("FS1"));
    EXPECT_FALSE(user.CanRun(Command::ReturnToCaller));

    // The conversation keeps its earlier values, so these two only add the caller, and the same
    // window takes it.
    client.PokeText("Application", "Tarnwell Manager");
    client.PokeWord("Client Window", caller.Token());
    ASSERT_TRUE(Execute(client));
    EXPECT_EQ(Frame().Children().size(), 1);
    EXPECT_EQ(ReturnItem(), "&Return to Tarnwell Manager");
    EXPECT_TRUE(user.CanRun(Command::ReturnToCaller));

    // A window from File New takes nothing over from the request: it has the default view and
    // access and no named caller.
    user.Run(Command::FileNew);
    EXPECT_EQ(ServerWindow().Parameters().viewType, ViewType::Pictures);
    EXPECT_EQ(ServerWindow().Parameters().accessType, AccessType::AllServers);
    EXPECT_EQ(ReturnItem(), "&Return to Calling Program");
}

TEST_F(Dde, ARequestForAWindowThatIsOpenBringsItUp)
{
    site::AddServer("FS2").RunTapeServer().LogIn();
    Start({"-spawn"});
    // No server asks for the default one. FS9 runs no tape server, and its window shows another.
    const std::pair<const char*, std::size_t> requests[] = {{"", 1},    {"", 1},    {"FS9", 2}, {"", 2},
                                                            {"FS9", 2}, {"FS2", 3}, {"FS2", 3}};
    for (const auto& [server, windows] : requests) {
        DdeConversation client = Connect("Tape Server", 1);
        if (*server)
            client.PokeText("Default Server", server);
        EXPECT_TRUE(Execute(client));
        EXPECT_EQ(Frame().Children().size(), windows) << server;
    }
    EXPECT_EQ(Document().ServerName(), "FS2");
}

TEST_F(Dde, RequestsForServersThatNoWindowCanShowShareOneWindow)
{
    Start({"-spawn"});
    // Each of these lists every server, none of which is the one asked for; the last asks for a server that runs.
    const std::pair<std::string, std::size_t> requests[] = {{"NOWHERE1", 1}, {"NOWHERE2", 1}, {"NOWHERE3", 1},
                                                            {"NOWHERE1", 1}, {"FS2", 2},      {"NOWHERE4", 2}};
    for (const auto& [server, windows] : requests) {
        if (server == "FS2")
            site::AddServer("FS2").RunTapeServer().LogIn();
        DdeConversation client = Connect("Tape Server", 1);
        client.PokeText("Default Server", server);
        // Server and caller get the same name, so the Return item shows which request the window
        // took last.
        client.PokeText("Application", server);
        EXPECT_TRUE(Execute(client));
        EXPECT_EQ(Frame().Children().size(), windows) << server;
        // The window that came up takes the caller of the request.
        EXPECT_EQ(ReturnItem().toStdString(), "&Return to " + server) << server;
    }
    EXPECT_EQ(Document().ServerName(), "FS1");
}

// The first window was opened for a name that no server has. FS2 must not be given that window
// just because the running servers cannot be told, so the count goes from 1 to 2.
TEST_F(Dde, ARequestForAServerThatMayRunIsNotTakenByTheWindowOfOneThatDoesNot)
{
    site::AddServer("FS2").RunTapeServer().LogIn();
    Start({"-spawn"});
    DdeConversation nowhere = Connect("Tape Server", 1);
    nowhere.PokeText("Default Server", "NOWHERE");
    ASSERT_TRUE(Execute(nowhere));
    ASSERT_EQ(Frame().Children().size(), 1);
    // Where it cannot be told which servers run, FS2 gets a window of its own, which can say why.
    const twtest::FullDisk full;
    DdeConversation fs2 = Connect("Tape Server", 1);
    fs2.PokeText("Default Server", "FS2");
    EXPECT_TRUE(Execute(fs2));
    EXPECT_EQ(Frame().Children().size(), 2);
}

TEST_F(Dde, RequestsForServersThatNoWindowCanShowShareOneWindowWhateverTheAccessType)
{
    site::AddServer("FS2").RunTapeServer().LogIn();
    Start({"-spawn"});
    // The table switches the access type between 0 and 1 and varies the case of names. NOWHERE1
    // raises the box as its window opens; the next three reuse that window without a box. FS2
    // opens the second window, and its other three spellings come back to it.
    struct Request {
        const char* server;
        std::uint16_t accessType;
        std::size_t windows;
        bool told = false;
    };
    // Names are compared without regard to case, as the network does.
    const Request requests[] = {{"NOWHERE1", 0, 1, true},
                                {"NOWHERE2", 0, 1},
                                {"NOWHERE3", 1, 1},
                                {"nowhere3", 0, 1},
                                {"FS2", 0, 2},
                                {"fs2", 0, 2},
                                {"Fs2", 1, 2},
                                {"fS2", 0, 2}};
    for (const auto& [server, accessType, windows, told] : requests) {
        DdeConversation client = Connect("Tape Server", 1);
        client.PokeText("Default Server", server);
        client.PokeWord("Access Type", accessType);
        if (told)
            EXPECT_TRUE(Execute(client, Box(Text::SendUnknownServer)));
        else
            EXPECT_TRUE(Execute(client));
        EXPECT_EQ(Frame().Children().size(), windows) << server;
    }
    EXPECT_EQ(Document().ServerName(), "FS2");
}

TEST_F(Dde, OnlyTheClientWhoseShutdownIsAskedWaitsAndOneYesAnswersTheRest)
{
    Start({"-spawn"});
    // Each client sends its whole conversation at once.
    const auto askToShutDown = [] {
        auto connection = desktop::Connection::Open(desktop::OpenChannels("dde.").at(0));
        // The poked word 2 is sent low byte first. Its length is given because the string would
        // otherwise end at the zero byte.
        for (const desktop::Packet& packet : std::initializer_list<desktop::Packet>{
                 {"connect", "Shutdown"}, {"poke", "Execute Type", std::string("\2\0", 2)}, {"execute", "close"}})
            EXPECT_TRUE(connection->Post(packet));
        return connection;
    };
    const auto first = askToShutDown();
    auto leaving = askToShutDown();
    const auto third = askToShutDown();
    // Runs while the first box is open. Another program must still get its connection within a
    // second, which shows that the open question holds up only the client that asked.
    const auto othersAreAnswered = [&](twtest::Window& box) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_TRUE(DdeConversation::Connect("UNITDESK", "Tape Server"));
        EXPECT_LT(timer.elapsed(), 1000);
        // A client that has hung up gets no box.
        leaving.reset();
        Box(Text::ConfirmShutdown, ui::Answer::No)(box);
    };
    // Three clients ask but two boxes come: No for the first, none for the one that hung up, Yes
    // for the third.
    user.Settle(othersAreAnswered, Box(Text::ConfirmShutdown, ui::Answer::Yes));
    EXPECT_FALSE(Frame().isVisible());

    // Once a shut-down has been agreed, a further one is answered without a box.
    DdeConversation late = Connect("Shutdown", 2);
    EXPECT_TRUE(Execute(late));
}

TEST_F(Dde, ShutdownQuestionsComeOneAfterAnother)
{
    Start({"-spawn"});
    // Each client sends its whole conversation at once, and none waits for the answers.
    std::vector<std::unique_ptr<desktop::Connection>> clients;
    for (int client = 0; client < 5; ++client) {
        auto& connection = clients.emplace_back(desktop::Connection::Open(desktop::OpenChannels("dde.").at(0)));
        for (const desktop::Packet& packet : std::initializer_list<desktop::Packet>{
                 {"connect", "Shutdown"}, {"poke", "Execute Type", std::string("\2\0", 2)}, {"execute", "close"}})
            EXPECT_TRUE(connection->Post(packet));
    }
    const auto alone = [](twtest::Window& box) {
        // The operator takes a moment to read it.
        QTest::qWait(20);
        // The wait ran the event loop, so a second box would have had its chance to open by now.
        // All widgets are searched, as a box behind another would not be the active one.
        const QWidgetList widgets = QApplication::allWidgets();
        EXPECT_EQ(
            std::ranges::count_if(
                widgets, [](QWidget* widget) { return qobject_cast<QMessageBox*>(widget) && widget->isVisible(); }),
            1);
        Box(Text::ConfirmShutdown, ui::Answer::No)(box);
    };
    user.Settle(alone, alone, alone, alone, alone);
    EXPECT_TRUE(Frame().isVisible());
}

TEST_F(Dde, AServerNameCannotLeadToAnotherFile)
{
    site::AddLocalFile("C:\\PUBLIC\\DECKHUB.HOM", "C:\\ELSEWHERE");
    Start({"-spawn"});
    DdeConversation client = Connect("Tape Server", 1);
    client.PokeText("Default Server", "C:\\PUBLIC\\..\\X");
    // An empty value stands where a word belongs. The box that follows is the one an unknown
    // server gets with access type 0.
    client.Poke("Access Type", "");
    ASSERT_TRUE(Execute(client, Box(Text::SendUnknownServer)));
    EXPECT_EQ(Document().ServerName(), "C:\\PUBLIC\\..\\X");
    EXPECT_EQ(Document().GetTapeServerNlmDir(), "");
}

TEST_F(Dde, RefusesWhatItCannotDo)
{
    Start({"-spawn", "-xt"});
    for (const char* topic : {"Optical Server", "Tape Server", "System"})
        EXPECT_FALSE(DdeConversation::Connect("UNITDESK", topic)) << topic;
    // Type 2 is the one that Shutdown carries out; with these three the execute is refused, as is
    // a value of an unknown name.
    for (const std::uint16_t executeType : {0, 1, 3}) {
        DdeConversation client = Connect("Shutdown", executeType);
        EXPECT_FALSE(client.PokeWord("Colour", 1));
        EXPECT_FALSE(Execute(client));
    }
}

TEST_F(Dde, AnotherProcessOpensAWindowAndEndsTheProgram)
{
    site::AddServer("FS2").RunTapeServer().LogIn();
    Start({"-spawn"});
    // A step with = pokes text, one with # pokes a word, and a bare one executes. Two executes in
    // one conversation still leave one window.
    ASSERT_TRUE(
        FromAnotherProcess({"Tape Server", "Default Server=FS1", "Access Type#0", "Execute Type#1", "open", "open"}));
    EXPECT_EQ(Frame().Children().size(), 1);
    EXPECT_THAT(twtest::Window(&ServerWindow()).Items(CServerBar::kServerBox), ElementsAre("FS1"));
    EXPECT_FALSE(FromAnotherProcess({"Optical Server"}));

    const QStringList shutDown{"Shutdown", "Execute Type#2", "close"};
    // The request counts as accepted even when the operator answers No; what the answer decides is
    // whether the frame stays.
    EXPECT_TRUE(FromAnotherProcess(shutDown, Box(Text::ConfirmShutdown, ui::Answer::No)));
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_TRUE(FromAnotherProcess(shutDown, Box(Text::ConfirmShutdown, ui::Answer::Yes)));
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_EQ(tapeServer.LastRequest(), Request(22));
}

TEST_F(Dde, AShutdownEndsAnOpenDialogBeforeItsWindow)
{
    StartOnDemoServer();
    Select(Slot(5));
    // The shutdown comes from inside the dialog's own modal run. The dialog must have ended by the
    // time the inner step returns, and the frame is gone once the outer one does.
    user.Run(Command::Load, [this](Dialog& load) {
        user.Do([this] { Frame().CloseFromDde(); });
        EXPECT_FALSE(load.IsOpen());
    });
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_EQ(tapeServer.LastRequest(), Request(22));
}

} // namespace
} // namespace unitdesk
