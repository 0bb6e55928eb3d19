/*
 * Drives the main frame through commands, messages and a simulated clock, and checks its caption,
 * icon, panes, boxes and child windows. The tests start the program against the fixture's server
 * FS1 and use Tick to let the frame's timer do its work. A box that an action should raise is
 * passed along with that action. Faults queued with base::FailNext make a named call fail or give
 * a chosen result.
 */
#include "platform/base/faults.h"
#include "platform/base/format.h"
#include "platform/dos/files.h"
#include "platform/dos/profile.h"
#include "standins/twdlgs5/writer/job_log.h"
#include "testing/core/full_disk.h"
#include "twsnapin/util/product_ini.h"
#include "twstatus/app/jobs/job_window.h"
#include "twstatus/app/other_programs.h"
#include "twstatus/controls/tip_bar/tool_tip_bar.h"
#include "twstatus/testing/twstatus_test.h"

namespace twstatus {
namespace {

using namespace std::chrono_literals;
using enum CJSMainFrame::Pane;

class MainFrame : public TwstatusTest {
protected:
    // The jobs are one without trouble, one with warnings and one with an error, so that removing
    // the worst changes the state by one step.
    void AddThreeJobs() const
    {
        twdlgs5::JobLog({.jobId = 11}).Store(fs1);
        twdlgs5::JobLog({.jobId = 12, .warnings = 2}).Store(fs1);
        twdlgs5::JobLog({.jobId = 13, .errors = 1}).Store(fs1);
    }
    QImage IconImage() const { return Frame().windowIcon().pixmap(32).toImage(); }
    static QImage ImageOf(Icon icon) { return Twres().Icon(icon).pixmap(32).toImage(); }

    // As a member it is added and logged in before the test body runs, and so before Start.
    const site::Server fs1 = AddProductServer("FS1").LogIn();
};

TEST_F(MainFrame, TheCaptionFollowsTheWorstJob)
{
    AddThreeJobs();
    ASSERT_TRUE(Start());
    Tick();
    EXPECT_EQ(Frame().windowTitle(), "Job Status - ALERT");

    user.Run(Command::FocusJobList);
    // The caption falls from ALERT to Warning afterwards, so the job deleted is 13, the one with
    // the error.
    user.Run(Command::DeleteJob, BoxWith("Are you sure"));
    Tick();
    EXPECT_EQ(Frame().windowTitle(), "Job Status - Warning");

    user.Run(Command::CloseAll);
    Tick();
    EXPECT_EQ(Frame().JobWindow(), nullptr);
    // With the list closed the caption keeps the last state it was given, though the commands that
    // need the window are gone.
    EXPECT_EQ(Frame().windowTitle(), "Job Status - Warning");
    EXPECT_FALSE(user.CanRun(Command::JobOptions));
}

TEST_F(MainFrame, MinimisedItBlinksInTheColourOfTheState)
{
    AddThreeJobs();
    ASSERT_TRUE(Start());
    Tick();
    user.Do([&] { Frame().showMinimized(); });
    // The two pictures alternate by the tick: ICONRED2 on the first, ICONRED on the second.
    Tick();
    EXPECT_EQ(IconImage(), ImageOf(Icon::ID_JS_ICONRED2));
    Tick();
    EXPECT_EQ(IconImage(), ImageOf(Icon::ID_JS_ICONRED));
    EXPECT_EQ(Frame().windowTitle(), TWLOADSTRING(Text::IconTextAlert));

    // A third tick brings the blinking round to ICONRED2 again, so finding ICONRED after the
    // restore shows that the plain icon was put back and not merely left there.
    Tick();
    user.Do([&] { Frame().showNormal(); });
    Tick();
    EXPECT_EQ(IconImage(), ImageOf(Icon::ID_JS_ICONRED));
    EXPECT_EQ(Frame().windowTitle(), TWLOADSTRING(Text::IconTextAlert)) << "until the state changes";
}

TEST_F(MainFrame, TheClockIsTheServersAndIsReadEveryTenSeconds)
{
    fs1.SetClockOffset(1h);
    ASSERT_TRUE(Start());
    user.Run(Command::StatusBar);
    Tick();
    // The workstation stands at 10:00:01 after one tick, and the server is an hour ahead.
    EXPECT_EQ(Pane(kClockPane), "03/15/2024 11:00:01");

    fs1.SetClockOffset(2h);
    Tick(9);
    // The new offset does not show yet. The server was read at 10:00:01 and is due again at
    // 10:00:11, so at 10:00:10 the old hour is still added.
    EXPECT_EQ(Pane(kClockPane), "03/15/2024 11:00:10");
    // This hits the reading due at 10:00:11, and the pane goes blank. The failure is not
    // remembered as a reading, so the next tick asks again and gets the two hours.
    base::FailNext("GetFileServerDateAndTime", nw::kServerFailure.Bits());
    Tick();
    EXPECT_EQ(Pane(kClockPane), "");
    Tick();
    EXPECT_EQ(Pane(kClockPane), "03/15/2024 12:00:12");

    AddProductServer("FS2").LogIn();
    Frame().ShowCurrentServer("FS2");
    Tick();
    // Only a second has passed since FS1 was read, so it is the change of server that forces a new
    // reading; FS2 has no offset.
    EXPECT_EQ(Pane(kClockPane), "03/15/2024 10:00:13");
}

TEST_F(MainFrame, AStatusTextStaysForTwoSeconds)
{
    ASSERT_TRUE(Start());
    Tick();
    ui::Send(&Frame(), WM_STATUSTEXT{.textId = static_cast<int>(Command::Exit)});
    // An empty text sent straight after does not wipe out the one before it, which is still there
    // on the first tick and gone on the second.
    ui::Send(&Frame(), WM_STATUSTEXT{});
    Tick();
    EXPECT_EQ(Pane(kStatusPane), "End the job status program");
    Tick();
    EXPECT_EQ(Pane(kStatusPane), "");
}

TEST_F(MainFrame, TheJobWindowNeedsAHostARightAndResources)
{
    fs1.DenyRights("", {79});
    // Without the right the program still starts, but the job window is refused with a box.
    ASSERT_TRUE(Start({}, Box(Text::RightMissing, ui::Answer::Ok, "FS1")));
    // The right is restored and the engine's semaphore released at once, so that the next refusal
    // can come only from the engine.
    fs1.GrantRights("", {79}).ReleaseSemaphore(site::kEngineSemaphore);
    user.Run(Command::JobStatus, Box(Text::HostRunsNoEngine));
    fs1.RunEngine();

    Frame().SetHostServer("FS9");
    user.Run(Command::JobStatus, Box(Text::HostConnectionLost));
    // The message skips the host test that stopped the menu command, so the same unreachable host
    // is met at a later step and gives another box.
    user.Do([&] { ui::Send(&Frame(), WM_JSOPENJOBWINDOW{}); }, Box(Text::NotAttachedToHost, ui::Answer::Ok, "FS9"));
    Frame().SetHostServer("FS1");

    // The second argument is the result the call is to give. Here 11 is too few and further down
    // 12 is enough, which fixes the limit that holds without an INI entry.
    base::FailNext("GetFreeSystemResources", 11);
    user.Run(Command::JobStatus, Box(Text::TooFewResources));
    base::FailNext("CreateJobWindow");
    user.Run(Command::JobStatus, Box("Failed"));
    EXPECT_EQ(Frame().JobWindow(), nullptr);

    base::FailNext("GetFreeSystemResources", 12);
    user.Run(Command::JobStatus);
    // A second run while the window is open must not add another child.
    user.Run(Command::JobStatus);
    EXPECT_EQ(Frame().Children().size(), 1U);

    user.Do([&] { Frame().JobWindow()->close(); });
    EXPECT_EQ(Frame().JobWindow(), nullptr);
    AddProgramFile("TWSTATUS.INI", "[Limits]\r\nSRLimit=50\r\n");
    // 49 would pass the limit used before, so the refusal shows that SRLimit was read from the
    // file.
    base::FailNext("GetFreeSystemResources", 49);
    user.Run(Command::JobStatus, Box(Text::TooFewResources));

    AddProgramFile("TWSTATUS.INI", "[Limits]\r\nSRLimit=99\r\n");
    // With SRLimit=99 the window opens even at 0, so that value does not act as a limit of 99.
    base::FailNext("GetFreeSystemResources", 0);
    user.Run(Command::JobStatus);
    EXPECT_NE(Frame().JobWindow(), nullptr);
    // The fault queued last would be left over if its call was not made.
    base::ClearFaults();
}

TEST_F(MainFrame, AFullDiskIsNotTakenForAHostWithoutTheProduct)
{
    ASSERT_TRUE(Start());
    {
        // The disk is full within this block alone. The same command succeeds after it, so the
        // failed attempt must leave nothing behind that stops the window from opening.
        const twtest::FullDisk full;
        user.Run(Command::JobStatus, twtest::BoxWith(QString::fromStdString(base::RuntimeDirectory()) +
                                                     ", because one of them would grow beyond the file size limit"));
    }
    user.Run(Command::JobStatus);
    EXPECT_NE(Frame().JobWindow(), nullptr);
}

TEST_F(MainFrame, ClosingAsksAndIsDoneByTheTimer)
{
    ASSERT_TRUE(Start());
    twtest::Window frame(&Frame());
    frame.Close(Box("Exit Job Status", ui::Answer::Cancel));
    // Answering true refuses. The operator is still asked first, and the frame stays open past the
    // tick that would have closed it.
    ui::Handle<WM_QUERYENDSESSION>(Frame().JobWindow(), [](const WM_QUERYENDSESSION&) { return true; });
    user.Run(Command::Exit, Box("Exit Job Status"));
    Tick();
    EXPECT_TRUE(frame.IsOpen());

    ui::Handle<WM_QUERYENDSESSION>(Frame().JobWindow(), [](const WM_QUERYENDSESSION&) { return false; });
    frame.Close(Box("Exit Job Status"));
    // Agreement does not close the frame at once; the next tick does, and until then it has to
    // stay open.
    EXPECT_TRUE(frame.IsOpen());
    Tick();
    EXPECT_FALSE(frame.IsOpen());
    // 1 is FrameState::Maximised. The default of -1 would show that nothing had been written.
    EXPECT_EQ(dos::Profile("C:\\TARNWELL\\TWSTATUS.INI").GetInt("Settings", "PrevStat", -1), 1);
}

TEST_F(MainFrame, APlacementThatCannotBeSavedIsNamedWithItsDirectoryAndWhatRanOut)
{
    ASSERT_TRUE(Start());
    // Builds the message expected for TWSTATUS.INI in the given directory. The site's path is made
    // canonical so that symbolic links in it do not spoil the comparison.
    const auto told = [](const char* directory) {
        const QString site = QString::fromStdString(std::filesystem::canonical(base::SiteDirectory()));
        return base::FormatText(TWLOADSTRING(Text::SettingsOnFullDisk), "TWSTATUS.INI", directory,
                                "Files could not be written in the site's directory, " + site +
                                    ", because one of them would grow beyond the file size limit that this program "
                                    "was started with. Start it again without that limit.");
    };
    // Created after Start, so that the writes at startup are not affected.
    const twtest::FullDisk full;
    user.Run(Command::Exit, Box("Exit Job Status"));
    // The job window's tips, and then the frame's placement.
    user.Do([&] { clock.Advance(1s); }, Box(told("C:\\WINDOWS") + "\n\n" + told("C:\\TARNWELL")));
    // Getting the default back shows that the key was not written.
    EXPECT_EQ(dos::Profile("C:\\TARNWELL\\TWSTATUS.INI").GetInt("Settings", "PrevStat", -1), -1);
}

TEST_F(MainFrame, HelpCueCardsAndAbout)
{
    using desktop::HelpCommand;
    ASSERT_TRUE(Start());
    user.Run(Command::HelpContents);
    user.Run(Command::HelpOnHelp);
    ui::Send(&Frame(), ui::WM_COMMANDHELP{.context = 1750});
    const std::string file = "C:\\TARNWELL\\TARNWELL.HLP";
    // The index and the context request name the program's help file, while help on help names
    // winhelp.hlp; the context number arrives unchanged.
    EXPECT_EQ(helpRequests, (std::vector<desktop::HelpRequest>{{file, HelpCommand::Index},
                                                               {"winhelp.hlp", HelpCommand::HelpOnHelp},
                                                               {file, HelpCommand::Context, 1750}}));
    // The file is added in capitals and launched in small letters, as DOS names do not depend on
    // case.
    site::AddLocalFile("C:\\TARNWELL\\HALCUE.EXE", "");
    user.Run(Command::CueCards);
    EXPECT_EQ(launches.at(0).program, "C:\\TARNWELL\\halcue.exe");

    user.Run(Command::About, [](Dialog& about) {
        // Escape must leave the box open; Ok closes it.
        about.Press(Qt::Key_Escape);
        EXPECT_TRUE(about.IsOpen());
        about.Ok();
    });
}

TEST_F(MainFrame, OtherProgramsAreFoundByTheirCaptions)
{
    ASSERT_TRUE(Start());
    // The failed start is reported with its number and is not recorded, so the list below holds
    // the second attempt alone.
    base::FailNext("WinExec", 2);
    user.Run(Command::Manager, Box("winexec() = 2"));
    user.Run(Command::Manager);
    EXPECT_EQ(launches, (std::vector<desktop::Launch>{{"tarnwell.exe", {"-d"}}}));

    QWidget other;
    other.move(50, 60);
    const desktop::PublishedWindow published(&other, "Manager", "The Other");
    user.Show(&other);
    // Both entries name the same caption, so one window can stand for the manager here and for the
    // device manager below.
    AddProgramFile("TARNWELL.INI", "[Class]\r\nmain=The Other\r\nunitdesk=The Other\r\n");
    user.Run(Command::Manager);
    // The window is moved from 50, 60 to the corner instead of a program being launched. The test
    // waits because the move need not be finished when the command returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.pos() == QPoint(0, 0); }));
    EXPECT_EQ(launches.size(), 1U);
    CloseDeviceManager();
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.isHidden(); }));

    PublishCaption(Frame());
    // The frame's caption is stored under `jsman` in the same section, where captions of other
    // programs were looked up above.
    EXPECT_EQ(twnet::NWGETTWINISTRING("Class", "jsman"), "Tarnwell Job Status");
}

} // namespace
} // namespace twstatus
