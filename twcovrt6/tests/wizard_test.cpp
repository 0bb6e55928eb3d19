/*
 * Works the wizard as an operator would, on a site built for each test, and checks the boxes, the
 * fields and the jobs that reach the queue. Install prepares a server with the product, a queue
 * and a release-5 home, and FromPage starts the program and clicks on to the page where a test
 * begins. The responders passed with a click answer the boxes that it brings up, in their order.
 */
#include "platform/base/dos_time.h"
#include "platform/base/faults.h"
#include "platform/base/format.h"
#include "platform/dos/drives.h"
#include "platform/netware/passwords.h"
#include "standins/site/builder.h"
#include "standins/twcore/job_queue.h"
#include "testing/core/full_disk.h"
#include "testing/operator/operator_test.h"
#include "testing/operator/pasted_names.h"
#include "twcovrt6/convert_app.h"
#include "twcovrt6/login_dialog.h"
#include "twcovrt6/texts.h"
#include "twcovrt6/wizard.h"

using twtest::BoxWith;
using twtest::Dialog;

namespace twcovrt6 {
namespace {

using enum CConvertWizardDlg::Control;

twtest::Responder Box(Text text, ui::Answer answer = ui::Answer::Ok)
{
    return twtest::Box(LoadText(text), answer);
}

// The text is loaded when the box is answered, not while the constants of this namespace are being
// initialised.
const auto kOverwrite = [](Dialog& box) { Box(Text::AskOverwrite, ui::Answer::Yes)(box); };

twtest::Responder CharacterRefused(const QString& character)
{
    return twtest::Box(base::FormatText(LoadText(Text::CharacterRefused), character));
}

class Wizard : public twtest::OperatorTest {
protected:
    // The start script leads the wizard to FS1/SYS:OLDREL, and the DATABASE directory there lets a
    // release-5 conversion pass Validate. Its lower-case command also exercises the search without
    // regard to case.
    static site::Server Install(const site::Server& server)
    {
        return server.InstallProduct()
            .InstallQueue()
            .RunEngine()
            .AddDirectory("SYS:OLDREL\\DATABASE")
            .AddFile("SYS:SYSTEM\\TWSTART.NCF", "# start\r\nsearch add sys:oldrel\\nlm\r\nload engine\r\n");
    }

    /// Starts the program, goes on to that page and hands over.
    void FromPage(int page, const twtest::Responder& use)
    {
        user.Do([] { CConvertApp().InitInstance(); },
                [&](Dialog& wizard) {
                    // Pages count from 1, so page 5 takes four clicks. The pages on the way must
                    // accept their proposed values, which is why tests that start far on install a
                    // complete server.
                    for (int shown = 1; shown < page; ++shown)
                        wizard.Click(kNext);
                    use(wizard);
                    // A test may have closed the wizard itself, with Done for instance; otherwise
                    // Exit ends the program's modal loop.
                    if (wizard.IsOpen())
                        wizard.Click(kExit);
                });
    }

    static std::vector<jobs::QueueJobRecord> Queue() { return *twcore::ReadQueuedJobs("FS1"); }
};

// Goes through the whole wizard with the proposed values, apart from the date and the hold, and
// compares the complete queue record.
TEST_F(Wizard, SubmitsOneJobOnABinderyServer)
{
    Install(site::AddServer("FS1")).LogIn();
    // This server is logged in to but does not run the product, so the list must leave it out.
    site::AddServer("FILES").LogIn();
    FromPage(1, [](Dialog& wizard) {
        wizard.Click(CConvertDialog::kAboutCommand, [](Dialog& about) { about.Ok(); });
        // Return must not press Next. Back is still disabled afterwards, which shows that the
        // wizard stayed on its first page.
        wizard.Press(Qt::Key_Return);
        EXPECT_FALSE(wizard.IsEnabled(kBack));
        wizard.Click(kNext);
        EXPECT_THAT(wizard.Items(kServer), testing::ElementsAre("FS1"));
        wizard.Click(kNext);
        EXPECT_EQ(wizard.Text(kHome), "FS1/SYS:OLDREL");
        wizard.Click(kNext);
        wizard.Click(kNext);
        // An empty date gets past the field checks but cannot be packed as a DOS date, so the
        // schedule is refused and the page stays.
        wizard.Type(kDate, "");
        wizard.Click(kNext, Box(Text::BadSchedule));
        wizard.Type(kDate, "2024-04-01");
        wizard.Click(kOnHold);
        // Two boxes follow: the question about overwriting the database, then the result.
        wizard.Click(kNext, kOverwrite, twtest::Box("Job has been added to the job queue successfully."));
        wizard.Click("Done");
        EXPECT_FALSE(wizard.IsOpen());
    });
    // The login fields stay empty because a bindery connection needs no password. The script path
    // is empty too, although scripts are converted.
    const jobs::ConversionJobParams parameters{
        jobs::EarlierRelease::Release5, "", "FS1/SYS:OLDREL", {}, {}, true, true, true};
    // The execution time joins the typed date to the time that the wizard took from the clock when
    // it opened.
    const auto at = [](QDate date) { return base::PackDosDateTime(date, QTime(10, 0)); };
    EXPECT_THAT(Queue(), testing::ElementsAre(jobs::QueueJobRecord{jobs::JobType{22}, true, 1, parameters,
                                                                   at({2024, 3, 15}), at({2024, 4, 1}), "FS1"}));
}

// An unwritable state must be reported as such, since an empty list alone would look like a site
// without the product.
TEST_F(Wizard, AFullDiskIsNotTakenForServersWithoutTheProduct)
{
    Install(site::AddServer("FS1")).LogIn();
    // The disk fills up only after the server is installed and logged in, so the failure falls on
    // the wizard's own work.
    const twtest::FullDisk full;
    FromPage(1, [](Dialog& wizard) {
        wizard.Click(kNext, twtest::BoxWith(QString::fromStdString(base::RuntimeDirectory()) +
                                            ", because one of them would grow beyond the file size limit"));
        EXPECT_THAT(wizard.Items(kServer), testing::IsEmpty());
    });
}

// Cancelling the login must leave the queue empty and the wizard ready for another try. The second
// try must queue the name in capitals and keep the readable password out of the network database.
TEST_F(Wizard, ADirectoryConnectionNeedsThePasswordWhichIsNotStored)
{
    Install(site::AddTree("DEMO").AddServer("FS1")).LogIn();
    FromPage(5, [](Dialog& wizard) {
        // Over a directory connection the login dialog comes between the overwrite question and
        // the result.
        wizard.Click(
            kNext, kOverwrite, [](Dialog& login) { login.Cancel(); }, twtest::Box("Job submission cancelled."));
        EXPECT_TRUE(Queue().empty());
        const auto logIn = [](Dialog& login) {
            EXPECT_EQ(login.Text(CServerLoginDlg::kName), "CN=ADMIN.O=DEMO");
            login.Type(CServerLoginDlg::kName, "backup.demo");
            login.Type(CServerLoginDlg::kPassword, "hushhush");
            login.Ok();
        };
        wizard.Click(kNext, kOverwrite, logIn, Box(Text::Submitted));
    });
    const jobs::ConversionJobParams queued = Queue().at(0).conversion.value();
    EXPECT_EQ(queued.loginName, "BACKUP.DEMO");
    // The queued password is compared through MatchesPassword, because it is not kept as readable
    // text.
    EXPECT_TRUE(nw::MatchesPassword(queued.password.value(), "HUSHHUSH"));
    EXPECT_EQ(base::LoadFile(base::SiteDirectory() / "network.db")->find("HUSHHUSH"), std::string::npos);
}

TEST_F(Wizard, RefusesWhatCannotBeConverted)
{
    Install(site::AddServer("FS1")).LogIn();
    FromPage(3, [](Dialog& wizard) {
        // Starts on the release page. The first Next leads to the items page, the second runs
        // Validate and brings the complaint, and Back returns for the next home.
        const auto tryHome = [&](const char* home, const twtest::Responder& complaint) {
            wizard.Type(kHome, home);
            wizard.Click(kNext);
            wizard.Click(kNext, complaint);
            wizard.Click(kBack);
        };
        // This server has no bindery entry for release 4, so the choice brings a box and the
        // proposed home stays in the field.
        wizard.Choose(kRelease, "4.0x", Box(Text::NoRelease4Home));
        tryHome("sys:nowhere", BoxWith("Tarnwell 4.0x Home directory does not exist!"));
        tryHome("", BoxWith("Home directory does not exist!"));
        wizard.Choose(kRelease, "5.0x");
        // The directory exists but holds no database. The field then shows the path as Validate
        // rewrote it, with the server in front and without the last backslash.
        tryHome("sys:public\\", Box(Text::NoDatabaseDirectory));
        EXPECT_EQ(wizard.Text(kHome), "FS1\\SYS:PUBLIC");

        // The character is caught on the release page itself, before Validate sees the path, and
        // the focus goes to the field at fault.
        wizard.Paste(kHome, "sys:old\x1Brel");
        wizard.Click(kNext, CharacterRefused("the control character 0x1B"));
        EXPECT_TRUE(wizard.HasFocus(kHome));
        wizard.Type(kHome, "sys:oldrel");
        wizard.Click(kNext);
        // C: is not a network drive, so the path keeps its letter and is refused as local.
        wizard.Type(kScriptPath, "c:\\windows");
        wizard.Click(kNext, Box(Text::ScriptPathIsLocal));
        wizard.Type(kScriptPath, "sys:none");
        wizard.Click(kNext, Box(Text::NoScriptDirectory));
        // With nothing ticked, Validate complains before it looks at the paths, so the bad script
        // path still in its field does not matter.
        for (const auto item : {kDatabase, kJobs, kScripts})
            wizard.Click(item);
        wizard.Click(kNext, twtest::Box("Please select at lease one option"));
    });
    EXPECT_TRUE(Queue().empty());
}

// Pastes names into the login dialog alone. Each is either kept exactly as the field shows it or
// refused with a box that tells which character was wrong.
TEST_F(Wizard, TheJobGetsTheLoginNameAsShownOrNone)
{
    site::AddServer("FS1").LogIn();
    for (const twtest::PastedName& name : twtest::PastedNames(kLongestText)) {
        SCOPED_TRACE(name.what);
        // Whether a character can be stored depends on the code page, so this is set before the
        // dialog is made.
        base::SetDoubleByteSystem(name.doubleByte);
        CServerLoginDlg dialog("FS1", "ADMIN", nullptr);
        ui::Outcome outcome{};
        user.Do([&] { outcome = dialog.DoModal(); },
                [&](Dialog& login) {
                    login.Paste(CServerLoginDlg::kName, name.pasted);
                    if (name.stored) {
                        EXPECT_EQ(login.Text(CServerLoginDlg::kName), base::ToQString(*name.stored));
                        return login.Ok();
                    }
                    login.Ok(CharacterRefused(name.refused));
                    EXPECT_TRUE(login.HasFocus(CServerLoginDlg::kName));
                    login.Cancel();
                });
        EXPECT_EQ(outcome, name.stored ? ui::Outcome::Ok : ui::Outcome::Cancel);
        EXPECT_EQ(dialog.Entered().name, name.stored.value_or(dialog.Entered().name));
    }
}

TEST_F(Wizard, TheQueueTakesAConversionOnlyFromASupervisor)
{
    const site::Server fs1 = Install(site::AddServer("FS1")).AddUser("PAT").LogIn("PAT");
    // This property is where FindRelease4Home looks, so choosing 4.0x fills in the home without a
    // box.
    nw::console::SetProperty(nw::console::AddObject("FS1", {"HALV_TRNHSVR"}), "TRNHLOGDIR",
                             base::AsBytes("SYS:TARNWELL"));
    FromPage(3, [](Dialog& wizard) {
        wizard.Choose(kRelease, "4.0x");
        EXPECT_EQ(wizard.Text(kHome), "SYS:TARNWELL");
        wizard.Click(kNext);
        wizard.Click(kNext);
        // Only one box is expected: release 4 replaces no database, so there is no overwrite
        // question.
        wizard.Click(kNext, twtest::Box("ERROR: -30253, Failed to Add Job, Server: FS1\nYou may not add jobs to the "
                                        "job queue of this server: that takes Supervisor or equivalent rights."));
        // After a failure the button must not turn into Done.
        EXPECT_EQ(wizard.Text(kNext), "Next");
    });
    fs1.LogIn();
    EXPECT_TRUE(Queue().empty());
}

// A failed submission must leave the wizard on its last page, and going back after a success must
// allow a further job.
TEST_F(Wizard, AFailedSubmissionLeavesNoJobAndCanBeRepeated)
{
    Install(site::AddServer("FS1")).LogIn();
    FromPage(5, [](Dialog& wizard) {
        // Only the next submission fails, so the same click succeeds when repeated.
        base::FailNext("SubmitQueueJob");
        wizard.Click(kNext, kOverwrite, twtest::Box("ERROR: 1, Failed to Add Job, Server: FS1\n"));
        EXPECT_TRUE(Queue().empty());
        wizard.Click("Next", kOverwrite, Box(Text::Submitted));
        EXPECT_EQ(Queue().size(), 1u);

        // Back clears the submitted state, so the button reads Next again and queues a second job
        // instead of closing the wizard.
        wizard.Click(kBack);
        wizard.Click(kNext);
        wizard.Click("Next", kOverwrite, Box(Text::Submitted));
        EXPECT_EQ(Queue().size(), 2u);
    });
}

TEST_F(Wizard, APathPastedPastItsFieldIsRefusedAtNextInsteadOfCut)
{
    // The first 127 characters of each long path name a directory too.
    const std::string home = "SYS:OLDREL\\" + std::string(112, 'A');
    // The script path has 4 + 123 = 127 characters. The home has 11 + 112 = 123, and "FS1/" in
    // front brings it to 127 as well.
    const std::string scripts = "SYS:" + std::string(123, 'S');
    Install(site::AddServer("FS1"))
        .AddDirectory(home + "\\DATABASE")
        .AddDirectory(home + "\\BBBBBBB\\DATABASE")
        .AddDirectory(scripts + "\\MORE")
        .LogIn();
    const QString longHome = base::ToQString("FS1/" + home + "\\BBBBBBB");
    const QString longScripts = base::ToQString(scripts + "\\MORE");
    FromPage(3, [&](Dialog& wizard) {
        wizard.Paste(kHome, longHome);
        EXPECT_EQ(wizard.Text(kHome), longHome);
        // 127 characters, a backslash and seven more make 135.
        wizard.Click(kNext, twtest::Box(base::FormatText(LoadText(Text::PathTooLong), 135, kLongestText)));
        EXPECT_TRUE(wizard.HasFocus(kHome));
        // Exactly 127 characters are still accepted.
        wizard.Paste(kHome, longHome.first(kLongestText));
        wizard.Click(kNext);
        wizard.Paste(kScriptPath, longScripts);
        wizard.Click(kNext, twtest::Box(base::FormatText(LoadText(Text::PathTooLong), 132, kLongestText)));
        EXPECT_TRUE(wizard.HasFocus(kScriptPath));
    });
    EXPECT_TRUE(Queue().empty());
}

TEST_F(Wizard, InTheDirectoryTooOnlyASupervisorMayConvert)
{
    const site::Server fs1 = Install(site::AddTree("DEMO").AddUser("CN=Pat.O=Demo").AddServer("FS1")).LogIn("Pat.Demo");
    // Submitted without the wizard, so the refusal must come from the queue and not from a check
    // in the dialogs.
    const auto job = MakeJob({.server = "FS1"}, std::nullopt, base::Now(), false);
    EXPECT_EQ(twcore::TWSUBMITQUEUEJOB("FS1", job), nw::kNoQueueRight);
    fs1.LogIn();
    EXPECT_TRUE(Queue().empty());
}

TEST_F(Wizard, F1OpensItsTopic)
{
    site::AddServer("FS1");
    // Help needs no installed product, so the welcome page of a bare server is enough.
    FromPage(1, [](Dialog& wizard) { wizard.Press(Qt::Key_F1); });
    EXPECT_EQ(helpRequests, (std::vector<desktop::HelpRequest>{{"TARNWELL.HLP", desktop::HelpCommand::Context, 1800}}));
}

TEST_F(Wizard, GuessesAndNormalisesPaths)
{
    // Covers extra blanks, a last backslash, NLM directly under the volume, names that merely
    // contain NLM, and a first entry without a volume that hides the good one after it.
    const std::pair<const char*, std::optional<std::string>> scripts[] = {
        {"search add  sys:\\a\\nlm\\\n", "S/SYS:A"},     {"SEARCH ADD SYS:NLM", "S/SYS:"},
        {"SEARCH ADD SYS:NLMS\\OLD", "S/SYS:NLMS\\OLD"}, {"SEARCH ADD SYS:MYNLM", "S/SYS:MYNLM"},
        {"SEARCH ADD OLD\nSEARCH ADD SYS:A", {}},        {"", {}}};
    for (const auto& [script, home] : scripts)
        EXPECT_EQ(HomeInScript("S", script), home) << script;

    // Drive 6 is F:, counting from A: as 1.
    ASSERT_EQ(dos::SetDriveBase(6, site::AddServer("FS1").LogIn().Connection(), "SYS:PUBLIC"), nw::kOk);
    const std::pair<const char*, const char*> paths[] = {{"F:\\A", "FS1/SYS:PUBLIC\\A"},
                                                         {"F:A", "FS1/SYS:PUBLIC\\A"},
                                                         {"SYS:A", "S\\SYS:A"},
                                                         {"T/SYS:A", "T/SYS:A"},
                                                         {"C:\\A", "C:\\A"}};
    for (const auto& [path, normal] : paths)
        EXPECT_EQ(NormaliseNetworkPath("S", path), normal);
    // The comparison ignores case, and the path has to be the drive's whole root.
    EXPECT_EQ(FindDriveByPath("fs1/sys:public"), 6);

    // The value has no terminating zero, so the limit of 127 characters is what ends the text.
    nw::console::SetProperty(nw::console::AddObject("FS1", {"HALV_TRNHSVR"}), "TRNHLOGDIR",
                             base::Bytes(nw::kSegmentSize, 'A'));
    EXPECT_EQ(FindRelease4Home("FS1"), std::string(kLongestText, 'A'));
}

} // namespace
} // namespace twcovrt6
