/*
 * Starts the program on sites that the tests set up and checks whether it comes up, which host it
 * takes, where its windows are and which boxes appear. A test first adds servers and ini files,
 * then calls Start with the command line and the responders for the expected boxes; it may start
 * the program several times, with Exit between runs where the settings must be written first.
 * Faults are armed with FailNext right before the start that is to meet them.
 */
#include "platform/base/faults.h"
#include "platform/base/text.h"
#include "platform/btrieve/client.h"
#include "platform/dos/files.h"
#include "platform/dos/profile.h"
#include "platform/ui/application.h"
#include "standins/demo/demo.h"
#include "standins/twcore/host_program.h"
#include "standins/twdb/twdb.h"
#include "standins/twutil/login_dialog.h"
#include "testing/core/disk_waits.h"
#include "testing/core/full_disk.h"
#include "twsnapin/util/product_ini.h"
#include "twstatus/app/jobs/job_window.h"
#include "twstatus/app/jobs/session/temp_file.h"
#include "twstatus/testing/twstatus_test.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace twstatus {
namespace {

using twutil::LoginDialog;
using Startup = TwstatusTest;

base::IniFile SettingsIni()
{
    return dos::Profile("C:\\TARNWELL\\TWSTATUS.INI");
}

TEST_F(Startup, TheDemoComesUpMaximisedWithItsJobs)
{
    demo::BuildSite();
    // Made after the site is built, so that the count covers the start and not the building.
    const twtest::DiskWaits waits;
    ASSERT_TRUE(Start());
    EXPECT_EQ(waits.Count(), 0);
    EXPECT_EQ(Frame().HostServer(), "FS1");
    EXPECT_TRUE(Frame().isMaximized());
    EXPECT_TRUE(Frame().JobWindow()->isMaximized());
    EXPECT_TRUE(user.SeesChecked(Command::ToolBar));
    EXPECT_FALSE(user.SeesChecked(Command::StatusBar));
    EXPECT_THAT(twdb::TWGETDBDIRECTORY(), testing::StartsWith("FS1/SYS:"));
    EXPECT_EQ(twcore::RegisteredProgram().productIni, "C:\\TARNWELL\\TARNWELL.INI");
    EXPECT_EQ(twnet::NWGETTWLOGDIR(), "C:\\TARNWELL");
}

// A run killed while its Session Information sheet is open leaves the sheet's two temporary files. The next start
// removes them, and neither another program's file of that form nor a running program's own.
TEST_F(Startup, TheTemporaryFilesOfAKilledRunGoAtTheNextStartAndNoOtherFile)
{
    AddProductServer("FS1").LogIn();
    // With both variables unset the temporary files end up below the site directory, where the
    // search looks. A value from the environment of the test run could send them elsewhere.
    qunsetenv("TEMP");
    qunsetenv("TMP");
    const auto temporaryFiles = [] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(base::SiteDirectory())) {
            if (base::ToUpper(entry.path().extension().string()) == ".TMP")
                names.push_back(base::ToUpper(entry.path().filename().string()));
        }
        std::ranges::sort(names);
        return names;
    };
    site::AddLocalFile("C:\\12345678.TMP", "another program's");
    // Belongs to this process, which goes on running, so the start must spare it.
    TempFile running;
    ASSERT_TRUE(running.Create("TRNJS"));
    const pid_t killed = ::fork();
    // The child must not return into the test framework, which would run the rest a second time.
    // SIGKILL gives the destructors no chance to remove the two files; if creating them failed,
    // the child exits with 1, which the assertion below reports.
    if (killed == 0) {
        TempFile coded;
        TempFile plain;
        if (!coded.Create("TRNJS") || !plain.Create("TRNJS"))
            ::_exit(1);
        ::kill(::getpid(), SIGKILL);
    }
    // Waiting also reaps the child. Until then its process ID would still exist.
    int status = 0;
    ::waitpid(killed, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the run ended with " << WEXITSTATUS(status);
    // The other program's file, the running one and the two that the killed run left.
    ASSERT_THAT(temporaryFiles(), testing::SizeIs(4));

    ASSERT_TRUE(Start());
    std::vector<std::string> kept{"12345678.TMP", base::ToUpper(running.HostPath().filename().string())};
    std::ranges::sort(kept);
    EXPECT_EQ(temporaryFiles(), kept);
}

TEST_F(Startup, TheTraceFollowsTraceIni)
{
    AddProductServer("FS1").LogIn();
    site::AddLocalFile("C:\\WINDOWS\\TRACE.INI", "[TRACE]\r\ntrace=1\r\nFile=1\r\n");
    ASSERT_TRUE(Start());
    // A missing trace file is read as an empty text and so fails the check.
    EXPECT_THAT(dos::ReadFile("C:\\TRACE").ValueOr(""), testing::HasSubstr("NWSetLocalString("));
}

TEST_F(Startup, OnlyADoubleByteSystemHasJobFonts)
{
    AddProductServer("FS1").LogIn();
    AddProgramFile("TARNWELL.INI", "[TWJFont]\r\nFaceName=Liberation Mono\r\n");
    // The ini file already names a font here, so it is the system setting alone that leaves the
    // job font empty.
    EXPECT_FALSE(CJSSettings().JobFont());

    base::SetDoubleByteSystem(true);
    const CJSSettings settings;
    EXPECT_EQ(settings.JobFont().value().family(), "Liberation Mono");
    // The ini file gives a face but no size; 12 and 15 pixels are what comes out then.
    EXPECT_EQ(settings.JobFont().value().pixelSize(), 12);
    EXPECT_EQ(settings.LargeJobFont().value().pixelSize(), 15);
}

TEST_F(Startup, AFullDiskIsNotTakenForServersWithoutTheProduct)
{
    AddProductServer("FS1").LogIn();
    {
        // The disk is full only within this block. The start after it must succeed, which shows
        // that FS1 was not written off as a server without the product.
        const twtest::FullDisk full;
        EXPECT_FALSE(Start({},
                           twtest::BoxWith(QString::fromStdString(base::RuntimeDirectory()) +
                                           ", because one of them would grow beyond the file size limit"),
                           BoxWith("TWSTATUS.INI in C:\\WINDOWS. Files could not be written in the site's directory")));
    }
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame().HostServer(), "FS1");
}

TEST_F(Startup, EachMissingPreconditionEndsTheStartAndSavesNoPlacement)
{
    // The steps build on each other: what one start lacked is added before the next. First there
    // is no site, then no connection, then no login, and after that the faults take the place of
    // missing parts.
    EXPECT_FALSE(Start({}, BoxWith("mksite")));

    const site::Server fs1 = AddProductServer("FS1");
    EXPECT_FALSE(Start({}, Box(Text::NoNetworkConnection)));

    fs1.Attach();
    EXPECT_FALSE(Start({}, [](Dialog& login) { login.Cancel(); }));

    fs1.LogIn();
    for (const int librariesBefore : {0, 1}) {
        // The last argument is how many loads succeed before the failure, so the first library
        // fails in one round and the second in the other.
        base::FailNext("LoadLibrary", 1, librariesBefore);
        EXPECT_FALSE(Start());
    }
    base::FailNext("TWCHECKSERVERVERSION");
    EXPECT_FALSE(Start({}, Box(Text::RequesterMismatch)));
    base::FailNext("BtrieveStart");
    EXPECT_FALSE(Start());

    Exit();
    EXPECT_EQ(ui::MainWindow(), nullptr);
    // No section at all may have been written, since there was no frame whose placement could be
    // saved.
    EXPECT_THAT(SettingsIni().Read().Sections(), testing::IsEmpty());
}

TEST_F(Startup, WithoutALoginItAsksForOneUntilThePasswordIsRight)
{
    AddProductServer("FS1").Attach();
    AddProductServer("FS2").SetPassword("SUPERVISOR", "secret");
    ASSERT_TRUE(Start({}, [](Dialog& login) {
        EXPECT_EQ(login.Text(LoginDialog::kUser), "SUPERVISOR");
        login.Choose(LoginDialog::kPlace, "FS2");
        login.Type(LoginDialog::kPassword, "guess");
        login.Ok(Box(Text::LoginRefused, ui::Answer::Ok, "FS2"));
        // The refusal keeps the dialog and the chosen server, so just the password is typed again.
        login.Type(LoginDialog::kPassword, "secret");
        login.Ok();
    }));
    EXPECT_EQ(Frame().HostServer(), "FS2");
    EXPECT_NE(Frame().JobWindow(), nullptr);
}

TEST_F(Startup, TheCommandLineNamesTheHostOnlyIfThatCanBeOne)
{
    AddProductServer("FS1").LogIn();
    AddProductServer("FS2").LogIn();
    AddProductServer("FS3");
    site::AddServer("FILES").LogIn();
    // Case does not matter for "fs2". FS3 has the product but no login and FILES has a login but
    // not the product, so both fall back to FS1.
    for (const auto& [argument, host] : {std::pair{"fs2", "FS2"}, {"FS3", "FS1"}, {"FILES", "FS1"}}) {
        ASSERT_TRUE(Start({argument}));
        EXPECT_EQ(Pane(CJSMainFrame::kServerPane), host) << argument;
    }
}

TEST_F(Startup, ASecondCopyRunsUnlessFindWindowSkipIsSet)
{
    AddProductServer("FS1").LogIn();
    ASSERT_TRUE(Start());
    Tick();
    ASSERT_EQ(Frame().windowTitle(), "Job Status - OK");

    const auto startSecondCopy = [&] {
        CJSApp second({});
        bool started = false;
        // The box appears in both calls. Without FindWindowSkip the second copy starts after it;
        // with the setting at 1 it does not.
        user.Do([&] { started = second.InitInstance(); }, Box(Text::AlreadyRunning));
        return started;
    };
    EXPECT_TRUE(startSecondCopy());
    AddProgramFile("TARNWELL.INI", "[Tarnwell Desktop]\r\nFindWindowSkip=1\r\n");
    EXPECT_FALSE(startSecondCopy());
}

TEST_F(Startup, BtrCheckZeroTestsNovdbInPlaceOfRecordAccess)
{
    AddProductServer("FS1").LogIn();
    site::AddLocalFile("C:\\WINDOWS\\NOVDB.INI", "[brequestDPMI]\r\nlocal=yes\r\n");
    EXPECT_TRUE(Start());

    AddProgramFile("TARNWELL.INI", "[Settings]\r\nBTRCheck=0\r\n");
    // Cancel starts the program and leaves the file as it is, which is why the next start shows
    // the same box again.
    EXPECT_TRUE(Start({}, BoxWith("NOVDB.INI is set incorrectly", ui::Answer::Cancel)));
    Exit();
    // Elsewhere this fault ends the start. With BTRCheck=0 it does not, and accepting the box
    // changes the setting to NO.
    base::FailNext("BtrieveStart");
    EXPECT_TRUE(Start({}, BoxWith("NOVDB.INI is set incorrectly")));
    EXPECT_EQ(dos::Profile("NOVDB.INI").GetString("brequestDPMI", "local"), "NO");
}

TEST_F(Startup, TheFrameComesBackWhereItWasIfTheHostSaysSo)
{
    StoreView(AddProductServer("FS1").LogIn(),
              {.frameStart = StartMode::AsLastTime, .jobWindowStart = StartMode::Normal});
    // The numbers are left, top, right and bottom: 720 - 20 gives the width of 700 and 530 - 30
    // the height of 500.
    AddProgramFile("TWSTATUS.INI", "[Settings]\r\nPrevPosition=20 30 720 530\r\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame().size(), QSize(700, 500));
    EXPECT_FALSE(Frame().JobWindow()->isMaximized());
    Exit();
    EXPECT_EQ(SettingsIni().GetString("Settings", "PrevPosition"), "20 30 720 530");

    ASSERT_TRUE(Start());
    user.Do([&] { Frame().showMinimized(); });
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Frame().isMinimized());

    // Exit writes PrevPosition itself, so it has to come before the file is replaced. With three
    // numbers instead of four the entry is not used, and the frame starts at 0, 0.
    Exit();
    AddProgramFile("TWSTATUS.INI", "[Settings]\r\nPrevPosition=20 30 720\r\n");
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame().pos(), QPoint(0, 0));
}

} // namespace
} // namespace twstatus
