/*
 * Follows the traffic between server windows and the tape servers they show. Opening or switching
 * a window sends numbered requests that tapeServer records: 22 closes the events of the old
 * server, 21 opens those of the new, 0 asks for adapters, 1 for devices and 3 for the slots of a
 * changer. Events then keep the documents current, and results come to the operator as boxes, one
 * at a time. Tests compare the recorded codes, the tree rows and the boxes, and make sends,
 * statuses or allocations fail on purpose.
 */
#include "common/tape_protocol/request_blocks.h"
#include "platform/base/faults.h"
#include "unitdesk/devices/link/results.h"
#include "unitdesk/shell/bars/server_bar.h"
#include "unitdesk/testing/server_window_test.h"

#include <QElapsedTimer>
#include <QMessageBox>

#include <unistd.h>

using tape::ReplyKind;
using tape::Status;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace unitdesk {
namespace {

/// Answers a box, which must be the only one open.
twtest::Responder Alone(const twtest::Responder& answer)
{
    return [answer](twtest::Window& box) {
        const QWidgetList widgets = QApplication::allWidgets();
        const auto open = [](QWidget* widget) { return qobject_cast<QMessageBox*>(widget) && widget->isVisible(); };
        EXPECT_EQ(std::ranges::count_if(widgets, open), 1);
        answer(box);
    };
}

/// The event that tells of a finished copy, as a peer sends it.
desktop::Packet CopyFinished(const std::string& server)
{
    const tape::OperationFinished copied{{0, 0}, {0, 1, 2}};
    // Two layers are packed here: the finished operation becomes the payload of an event, and the
    // encoded event the text of a packet headed by the server's name.
    return {server,
            std::string(base::AsText(tape::Event{tape::TapeServerEvent::OperationFinished, copied.Encode()}.Encode()))};
}

class Session : public ServerWindowTest {
protected:
    Session()
    {
        site::AddServer("FS2").RunTapeServer().LogIn();
        // FS2 has one drive and no changer or media, so a window on it is easy to tell from one on
        // FS1 and sends no slot request.
        tapeserver::Setup("FS2").AddAdapter(0).AddDrive({.number = 9});
    }

    template <class... Then>
    void ChooseServer(const QString& server, Then... then)
    {
        // Forgets earlier requests, so that Codes() afterwards lists just what came from the
        // switch on.
        tapeServer.requests.clear();
        twtest::Window(&ServerWindow()).Choose(CServerBar::kServerBox, server, then...);
    }

    void Load(std::uint32_t slotIndex, std::uint8_t drive)
    {
        SendRequest(Document(), TapeRequestCode::Load, tape::SlotRequestBlock{1, drive, slotIndex}.Encode());
    }
};

TEST_F(Session, FetchesAdaptersDevicesAndSlots)
{
    StartOnDemoServer();
    ASSERT_THAT(tapeServer.Codes(), ElementsAre(21, 0, 1, 3, 3));
    // The blocks of the two slot requests begin with the changer's number, 1 and then 7, and hold
    // their numbers low byte first.
    EXPECT_EQ(tapeServer.requests[3].block, twtest::Hex("01 00000000 07000000 14000000"));
    EXPECT_EQ(tapeServer.LastRequest(), Request(3, "07 00000000 05000000 06000000"));

    const std::vector<std::string> rows = ChildrenOf(Changer(1));
    ASSERT_EQ(rows.size(), 2 + 15);
    EXPECT_THAT(rows[2], HasSubstr("TUESDAY"));
    EXPECT_THAT(rows[15], HasSubstr("FRIDAY"));
    EXPECT_THAT(ChildrenOf(Drive(2)), ElementsAre(HasSubstr("MONDAY")));
}

TEST_F(Session, SwitchingDropsWhatTheOldServerStillHadToSay)
{
    StartOnDemoServer();
    // FS1 is shown already, so choosing it sends nothing.
    ChooseServer("FS1");
    EXPECT_THAT(tapeServer.Codes(), IsEmpty());

    // Neither its events nor its result box may come.
    user.Do([this] {
        // Load and switch share one step, so what the load sets off has not yet been handled when
        // the server changes. Of the codes below, 16 is the load itself; the rest belong to the
        // switch.
        Load(4, 3);
        ServerWindow().ServerBar().SelectServerName("FS2");
        ServerWindow().SwitchServer();
    });
    EXPECT_THAT(tapeServer.Codes(), ElementsAre(16, 22, 21, 0, 1));
    EXPECT_EQ(Document().Nodes(kDriveKind).size(), 1);
    EXPECT_THAT(Document().Nodes(kMediaKind), IsEmpty());

    user.Run(Command::FileClose);
    EXPECT_EQ(tapeServer.LastRequest(), Request(22));
}

TEST_F(Session, EventsReachEveryWindowOnTheirServer)
{
    StartOnDemoServer();
    // Document() follows the active window, so the first two documents are kept by reference
    // before another window opens.
    const CTSDoc& first = Document();
    user.Run(Command::FileNew);
    const CTSDoc& second = Document();
    user.Run(Command::FileNew);
    ChooseServer("FS2");
    ASSERT_TRUE(MediumInDrive(5)(first));

    user.Do([this] {
        tapeServer.Remove("FS1", {5});
        tapeServer.Change("FS1", [](auto& setup) { setup.AddChanger({.number = 10, .scsiId = 6, .slotCount = 4}); });
    });
    for (const CTSDoc* document : {&first, &second}) {
        EXPECT_FALSE(MediumInDrive(5)(*document));
        EXPECT_TRUE(Changer(10)(*document));
    }
    EXPECT_FALSE(Changer(10)(Document()));
    // These are the requests of the third window's switch alone. The other two took the removal
    // and the new changer from the events, without asking FS1 again.
    EXPECT_THAT(tapeServer.Codes(), ElementsAre(22, 21, 0, 1));
}

TEST_F(Session, ReportsWhatGoesWrongInASwitch)
{
    StartOnDemoServer();
    const std::pair<int, Text> refusals[] = {{-1, Text::SendUnknownServer},
                                             {-2, Text::SendNotLoggedIn},
                                             {-3, Text::SendNotRunning},
                                             {-4, Text::SendBadRequest},
                                             {7, Text::SendFailed}};
    for (const auto& [result, text] : refusals) {
        // Two requests go through, 22 and 21, and the third, for the adapters, fails. Going back
        // to FS1 makes the next round a real switch again.
        tapeServer.FailToSend(result, 2);
        ChooseServer("FS2", Box(text));
        ChooseServer("FS1");
    }

    // Refused events are reported, but the devices are fetched all the same.
    tapeServer.FailWithStatus(13);
    ChooseServer("FS2", Box(Text::EventsRefused));
    EXPECT_TRUE(Drive(9)(Document()));

    // Without a reply buffer nothing is sent, not even the first request.
    base::FailNext("AllocReplyBuffer");
    ChooseServer("FS1", Box(Text::NoMemoryForRequest));
    EXPECT_THAT(tapeServer.Codes(), IsEmpty());
}

TEST_F(Session, AFailureToAskForTheDevicesWaitsItsTurnAmongTheOutcomes)
{
    StartOnDemoServer();
    const desktop::Packet event = CopyFinished("FS2");
    // Past the requests that close and open the events and the one for the adapters.
    tapeServer.FailToSend(-3, 3);
    const auto outcomeMeanwhile = [&](twtest::Window& box) {
        // The test plays a peer by connecting to the tape channel of its own process.
        const auto peer = desktop::Connection::Open("tape." + std::to_string(getpid()));
        ASSERT_TRUE(peer);
        EXPECT_TRUE(peer->Post(event));
        QElapsedTimer waited;
        waited.start();
        // Handling events for 200 ms gives the copy's outcome time to arrive; it must wait behind
        // the open box instead of opening a second.
        while (waited.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        Alone(Box(Text::SendNotRunning))(box);
    };
    ChooseServer("FS2", outcomeMeanwhile, Alone(Succeeded(Text::ResultCopy)));
    EXPECT_THAT(tapeServer.Codes(), ElementsAre(22, 21, 0, 1));
}

TEST_F(Session, ShowsOneResultForEachOperation)
{
    StartOnDemoServer();
    const tape::MediaPairRequestBlock pair{{0, 1, 3}, {0, 5}, tape::MediaPairRequestBlock::kCompare};
    user.Do([&] { SendRequest(Document(), TapeRequestCode::Compare, pair.Encode()); },
            Failed(Text::ResultCompare, Status::MediaDiffer));

    user.Do([this] { Load(4, 3); },
            Box("Loading the medium succeeded.\n\n\nServer: FS1\nChanger: adapter 0, SCSI ID 1"));
    EXPECT_THAT(ChildrenOf(Drive(3)), ElementsAre(HasSubstr("WEEK3")));

    // Status 168 is A8 in hexadecimal, the form in which the box shows it.
    tapeServer.FailWithStatus(168);
    user.Do([this] { Load(3, 3); }, BoxWith("failed.\n\nReason: " + GetResLibrary().Text(40689) + " (A8)\n"));
}

TEST_F(Session, ShowsEveryOutcomeOfACopyOrComparisonOneBoxAfterAnother)
{
    StartOnDemoServer();
    // The outcome of a copy that this window did not start, as one begun before the program was restarted.
    const desktop::Packet event = CopyFinished("FS1");
    const auto peer = desktop::Connection::Open("tape." + std::to_string(getpid()));
    ASSERT_TRUE(peer);
    user.Do([&] { EXPECT_TRUE(peer->Post(event)); }, Succeeded(Text::ResultCopy));

    // Outcomes that come while a box is open wait for it.
    const tape::MediaPairRequestBlock pair{{0, 1, 3}, {0, 5}, tape::MediaPairRequestBlock::kCompare};
    const auto compare = [&] { SendRequest(Document(), TapeRequestCode::Compare, pair.Encode()); };
    user.Do(
        [&] {
            compare();
            compare();
        },
        Alone(Failed(Text::ResultCompare, Status::MediaDiffer)),
        Alone(Failed(Text::ResultCompare, Status::MediaDiffer)));

    // A flood while a box is open leaves at most 100 waiting; the rest are dropped with a trace line.
    static std::vector<std::string> traces;
    // A message handler is a plain function pointer, so the lambda can capture nothing and the
    // lines go into a static vector.
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { traces.push_back(line.toStdString()); });
    const auto dropped = [] {
        return std::ranges::count_if(traces,
                                     [](const std::string& line) { return line.find("dropped a box") != line.npos; });
    };
    constexpr int kFlood = 150;
    const auto flood = [&](twtest::Window& box) {
        for (int number = 0; number < kFlood; ++number)
            EXPECT_TRUE(peer->Post(event));
        QElapsedTimer waited;
        waited.start();
        // 150 outcomes against 100 places make 50 trace lines. The loop runs until they are there,
        // and gives up after ten seconds so that a missing one fails the test instead of hanging
        // it.
        while (dropped() < kFlood - int{ui::kMostBoxesInTurn} && waited.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        Succeeded(Text::ResultCopy)(box);
    };
    twtest::Responders boxes{flood};
    // One box that is open during the flood and 100 that waited make 101 answers in all.
    boxes.resize(1 + ui::kMostBoxesInTurn, Alone(Succeeded(Text::ResultCopy)));
    user.Act(
        nullptr, [&] { EXPECT_TRUE(peer->Post(event)); }, boxes);
    qInstallMessageHandler(before);
    EXPECT_EQ(dropped(), kFlood - int{ui::kMostBoxesInTurn});
}

TEST_F(Session, TheServerRefusesAnOperationThatTheOperatorHasNoRightTo)
{
    constexpr int kLoadRight = 51;
    // PAT is granted only the right to load, so one and the same session shows a refused format
    // and a load that succeeds.
    site::Server("FS1").AddUser("PAT").GrantRights("PAT", {kLoadRight}).LogIn("PAT");
    StartOnDemoServer();
    EXPECT_FALSE(Document().HasRight(Right::Format));

    // Sent past the window, which would not offer it.
    const tape::NewMediumRequestBlock format{4, {.name = "NEW", .flags = tape::kFormatMedium}};
    user.Do([&] { SendRequest(Document(), TapeRequestCode::Format, format.Encode()); },
            Failed(Text::ResultFormat, Status::AccessDenied));
    EXPECT_THAT(ChildrenOf(Drive(4)), ElementsAre(Not(HasSubstr("NEW"))));

    user.Do([this] { Load(4, 3); }, Succeeded(Text::ResultLoad));
}

TEST_F(Session, DescribesTheDevicesOfAResult)
{
    StartOnDemoServer();
    // Payload numbers come low byte first. Drive 6 is found and described; 63 hexadecimal, 99,
    // matches no device, so the text ends after the server. The read configuration adds no device
    // line, and the cleaning names changer 1 and then drive 3.
    const struct {
        ReplyKind kind;
        base::Bytes payload;
        const char* ending;
    } cases[] = {
        {ReplyKind::Format, twtest::Hex("06000000"), "FS1\nDrive: adapter 1, SCSI ID 4"},
        {ReplyKind::Format, twtest::Hex("63000000"), "FS1\n"},
        {ReplyKind::ReadConfiguration, twtest::Hex("01000000"), "FS1\n"},
        {ReplyKind::CleanDrive, twtest::Hex("01000000 03000000"), "SCSI ID 1\nDrive: adapter 0, SCSI ID 3"},
        {ReplyKind::OperationFinished, tape::OperationFinished{{0, 5}, {1, 7, 5}}.Encode(),
         "Source drive: adapter 0, SCSI ID 5\nTarget changer: adapter 1, SCSI ID 2, slot index 5"},
    };
    for (const auto& [kind, payload, ending] : cases) {
        const tape::Reply reply{"FS1", kind, Status::Success, payload};
        EXPECT_THAT(DescribeRequestResult(Text::ResultFormat, reply, Document()).toStdString(), EndsWith(ending));
    }
    // A status without a reason text of its own still shows its number in hexadecimal.
    EXPECT_THAT(DescribeRequestResult(Text::ResultFormat, {.status = Status{0x1000D}}, Document()).toStdString(),
                HasSubstr(LoadResString(Text::ReasonUnknown).toStdString() + " (1000D)"));
}

} // namespace
} // namespace unitdesk
