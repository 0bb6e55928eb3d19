/*
 * Drives the job window through its commands and compares the rows it lists with the status files
 * and the configuration left on the servers. The fixture stores three jobs on FS1; a test adds or
 * damages files, opens the window and then reads the list by column. Faults are armed just before
 * the step that is to fail, and the boxes expected from a step are passed along with it. Because
 * listing also expires old jobs and clears leftovers, what is on the disk has to be set up before
 * Open.
 */
#include "platform/base/faults.h"
#include "platform/dos/profile.h"
#include "standins/twdlgs5/options_dialog.h"
#include "testing/core/full_disk.h"
#include "twstatus/app/jobs/job_files.h"
#include "twstatus/app/jobs/server_window.h"
#include "twstatus/app/jobs/tests/job_test.h"

#include <QMenuBar>
#include <QSplitter>

namespace twstatus {
namespace {

using namespace twdlgs5;
using outline::Check;
using twtest::Box;
using twtest::BoxWith;
using twtest::Dialog;

constexpr std::string_view kConfigFile = "SYS:TARNWELL\\TWCONFIG.INI";

class JobWindow : public JobTest {
protected:
    // The jobs rise in severity, from 11 without a complaint through 12 with warnings to 13 with
    // errors, so deleting 13 visibly lowers the state of the list. Its 40000 errors are more than
    // a signed 16-bit number holds.
    JobWindow()
    {
        JobLog({.jobId = 11}).Store(fs1);
        JobLog({.jobId = 12, .warnings = 2}).Store(fs1);
        JobLog({.jobId = 13, .errors = 40000}).Store(fs1);
    }

    CTreeDiskWnd& Tree() { return *Screen().Get<CTreeDiskWnd>(CJSServerPage::kTree); }
    // Works on the tab-separated text of a row. With the tabs, "12" finds the cell 12 and not a
    // time or a longer number that contains it.
    void Select(const QString& id) { Screen().Choose(CJobView::kListId, '\t' + id + '\t'); }
    // Sends the parent the message for a click on a column title, without a mouse.
    void ClickTitle(int column) { ui::Send(List().parentWidget(), WM_COLLISTCOLCLICK{.column = column}); }
    /// The content of each, by its name.
    static std::map<std::string, std::string> StatusFiles()
    {
        // A directory that cannot be searched gives an empty map, and a file that cannot be read
        // counts as empty, so a comparison with an earlier map fails in both cases.
        std::map<std::string, std::string> files;
        for (const dos::FileInfo& file : dos::FindFiles(PathOf("*.*")).ValueOr({}))
            files[file.name] = dos::ReadFile(PathOf(file.name)).ValueOr({});
        return files;
    }
    // The area first has to lose its active window, since activating the one that is active
    // already would change nothing. The window looks after its host connection on activation.
    void Reactivate()
    {
        frame.Area().setActiveSubWindow(nullptr);
        window->ActivateFrame();
    }
};

// Follows one deletion from no selection through a refused question to the removal of the pair,
// with the state of the list worked out again from the jobs that remain.
TEST_F(JobWindow, DeletingAsksAndRemovesBothFilesAndTheRow)
{
    Open();
    EXPECT_EQ(JobIds(), "13 12 11");
    EXPECT_EQ(window->GetJobListState(), JobListState::Error);
    EXPECT_FALSE(user.CanRun(Command::SessionInformation));
    user.Run(Command::DeleteJob, Box("Error! No job selected yet."));

    // Opening selects no row. This command does: it takes the first one, job 13, which the next
    // deletion then asks about.
    user.Run(Command::FocusJobList);
    user.Run(Command::DeleteJob, BoxWith("Permanently?", ui::Answer::Cancel));
    EXPECT_TRUE(dos::Exists(PathOf("13.STS")));
    user.Run(Command::DeleteJob, BoxWith("Permanently?"));
    EXPECT_EQ(JobIds(), "12 11");
    EXPECT_FALSE(dos::Exists(PathOf("13.STS")) || dos::Exists(PathOf("13.NDX")));
    EXPECT_EQ(window->GetJobListState(), JobListState::Warning);

    // The rights are withdrawn while the window is open, so the command's state has to follow the
    // server and not what held at opening.
    fs1.DenyRights("", {80});
    EXPECT_FALSE(user.CanRun(Command::DeleteJob));
}

TEST_F(JobWindow, AFailedRemovalIsReportedAndCostsNoOtherJob)
{
    const auto before = StatusFiles();
    // Expects each name to have been there, so that a misspelled one fails here instead of
    // weakening the comparison.
    const auto without = [&](std::initializer_list<const char*> names) {
        auto files = before;
        for (const char* name : names)
            EXPECT_EQ(files.erase(name), 1U) << name;
        return files;
    };
    Open();
    Select("12");
    // The status file goes first. When that fails, the index is not touched and the row stays, so
    // the job is still whole.
    base::FailNext("DeleteFile");
    user.Run(Command::DeleteJob, BoxWith("Permanently?"),
             Box("Unable to delete status data files for Job with ID: 12"));
    EXPECT_EQ(JobIds(), "13 12 11");
    EXPECT_EQ(StatusFiles(), before);

    // This time the first removal succeeds and the second fails. Without its status file the job
    // is gone, so its row goes too, although 12.NDX remains.
    base::FailNext("DeleteFile", 1, 1);
    user.Run(Command::DeleteJob, BoxWith("Permanently?"),
             Box("Unable to delete status index file for Job with ID: 12"));
    EXPECT_EQ(JobIds(), "13 11");
    EXPECT_EQ(StatusFiles(), without({"12.STS"}));

    // The next listing removes the index that was left over, and the next deletion goes on as before.
    user.Do([&] { window->close(); });
    Open();
    EXPECT_EQ(JobIds(), "13 11");
    EXPECT_EQ(StatusFiles(), without({"12.STS", "12.NDX"}));
    Select("11");
    // With the index gone beforehand, the deletion still removes 11.STS and the row, and reports
    // just the index.
    dos::DeleteFile(PathOf("11.NDX"));
    user.Run(Command::DeleteJob, BoxWith("Permanently?"), BoxWith("status index file for Job with ID: 11"));
    EXPECT_EQ(JobIds(), "13");
    EXPECT_EQ(StatusFiles(), without({"12.STS", "12.NDX", "11.STS", "11.NDX"}));
}

// A deletion or an expiry that is killed between the two files leaves the index without its status file.
TEST_F(JobWindow, AnIndexWhoseStatusFileIsGoneGoesAtTheNextListing)
{
    // The file goes before the window opens, as the leftover index is cleared by the listing
    // itself.
    ASSERT_TRUE(dos::DeleteFile(PathOf("12.STS")).Ok());
    Open();
    EXPECT_EQ(JobIds(), "13 11");
    EXPECT_FALSE(dos::Exists(PathOf("12.NDX")));
    EXPECT_TRUE(dos::Exists(PathOf("11.NDX")) && dos::Exists(PathOf("13.NDX")));
}

// The loop appends 9 characters at a time to the 8 of SYS:APPS. After 13 rounds the home has 125,
// still under 130, so a 14th brings it to 134, and \STATUS and the file name come on top.
TEST_F(JobWindow, ALongHomeIsNotCut)
{
    std::string home = "SYS:APPS";
    while (home.size() < 130)
        home += "\\LONGNAME";
    const JobLog log({.jobId = 21});
    site::AddServer("FS2")
        .InstallProduct(home)
        .RunEngine()
        .LogIn()
        .AddFile(home + "\\STATUS\\21.STS", log.StatusContent())
        .AddFile(home + "\\STATUS\\21.NDX", log.IndexContent());
    Open("FS2");
    EXPECT_EQ(JobIds(), "21");
}

// The period of the host FS1 counts, which is 7 days for want of a setting, and not the 99 that
// FS2 has for itself. Job 12 is exactly 7 days old and stays, job 28 is 8 days old and goes, and
// job 9, dated 30 days ahead, stays.
TEST_F(JobWindow, CheckingAServerListsItsJobsAndExpiresThemByTheHostsPeriod)
{
    const site::Server fs2 = AddProductServer("FS2").AddFile(kConfigFile, "[JobStatus]\r\nDeletePeriod=99\r\n");
    JobLog({.jobId = 12, .realServer = "FS1"}).Store(fs2, base::Now().addDays(-7));
    JobLog({.jobId = 28}).Store(fs2, base::Now().addDays(-8));
    JobLog({.jobId = 9}).Store(fs2, base::Now().addDays(30));
    Open();
    EXPECT_EQ(Tree().GetTreeItem(1)->m_nSelState, Check::Off);
    // A server that is not checked is not listed, so nothing on it expires yet.
    EXPECT_TRUE(dos::Exists(PathOf("28.STS", "FS2")));

    Tree().SetItemSelState(1, Check::On);
    // Both jobs 12 are listed, one from each server, as an ID is unique on its own server at most.
    // The rows are in falling order of the ID as text, where 9 comes before 13.
    EXPECT_EQ(JobIds(), "9 13 12 12 11");
    EXPECT_FALSE(dos::Exists(PathOf("28.STS", "FS2")) || dos::Exists(PathOf("28.NDX", "FS2")));
    Tree().SetItemSelState(1, Check::Off);
    EXPECT_EQ(JobIds(), "13 12 11");
    // Column 9 holds the warnings, of which job 12 has two.
    EXPECT_EQ(Column(9), "0 2 0");
}

TEST_F(JobWindow, ADeletePeriodThatCannotBeReadExpiresNothingAndSaysSo)
{
    // A value counts when it is a whole number, with blanks around it allowed. An empty optional
    // means that it cannot be read, which is not the same as a period of 0.
    const std::pair<const char*, std::optional<int>> cases[] = {{"x", {}},         {"-1", {}},    {"3days", {}},
                                                                {"9999 days", {}}, {"+9999", {}}, {"9999.0", {}},
                                                                {"", {}},          {"0", 0},      {" 12 ", 12}};
    for (const auto& [value, period] : cases) {
        fs1.AddFile(kConfigFile, "[JobStatus]\r\nDeletePeriod=" + std::string(value) + "\r\n");
        EXPECT_EQ(ReadJobOptions("FS1").deletePeriod, period) << value;
    }
    // A key that is absent gives the default of 7, whereas a key with an empty value, as in the
    // cases above, gives no period at all.
    fs1.AddFile(kConfigFile, "[JobStatus]\r\nViewConfig=1\r\n");
    EXPECT_EQ(ReadJobOptions("FS1").deletePeriod, 7) << "a missing key";

    fs1.AddFile(kConfigFile, "[JobStatus]\r\nDeletePeriod=9999 days\r\n");
    // At 30 days this job would be deleted if an unreadable period fell back to 7.
    JobLog({.jobId = 21}).Store(fs1, base::Now().addDays(-30));
    Open("FS1", BoxWith("on FS1 is not a whole number of days, so no job information is deleted"));
    EXPECT_EQ(JobIds(), "21 13 12 11");

    user.Run(Command::JobOptions, [](Dialog& dialog) {
        // There is no number to show, so the field starts empty, and OK is refused until one is
        // typed.
        EXPECT_EQ(dialog.Text(OptionsDialog::kDays), "");
        dialog.Ok(BoxWith("is empty"));
        dialog.Type(OptionsDialog::kDays, "40");
        dialog.Ok();
    });
    EXPECT_EQ(base::IniFile(fs1.Locate(kConfigFile)).GetString("JobStatus", "DeletePeriod"), "40");
}

TEST_F(JobWindow, AConfigurationBehindAByteOrderMarkOrUnreadableExpiresNothingThatItKeeps)
{
    // UTF-16 in little-endian order: the mark FF FE, then each ASCII character followed by a zero
    // byte, so that "D" becomes 44 00. The braces make a string of these two characters.
    const std::string utf16 = [] {
        std::string bytes = "\xFF\xFE";
        for (const char c : std::string_view("[JobStatus]\r\nDeletePeriod=9999\r\n"))
            bytes += std::string{c, '\0'};
        return bytes;
    }();
    for (const std::string& content : {std::string("\xEF\xBB\xBF[JobStatus]\r\nDeletePeriod=9999\r\n"), utf16}) {
        fs1.AddFile(kConfigFile, content);
        EXPECT_EQ(ReadJobOptions("FS1").deletePeriod, 9999) << content;
    }

    JobLog({.jobId = 21}).Store(fs1, base::Now().addDays(-30));
    std::filesystem::remove(fs1.Locate(kConfigFile));
    // A directory of that name makes reading fail although the name exists. This must not pass for
    // a missing configuration, whose default of 7 days would delete job 21.
    std::filesystem::create_directory(fs1.Locate(kConfigFile));
    Open("FS1", BoxWith("TWCONFIG.INI on FS1 cannot be read, so no job information is deleted"));
    EXPECT_EQ(JobIds(), "21 13 12 11");
}

TEST_F(JobWindow, AListedNameCannotSteerADeletion)
{
    fs1.AddFile("SYS:SYSTEM\\VICTIM.STS", "v")
        .AddFile("SYS:SYSTEM\\VICTIM.NDX", "v")
        .AddFile("SYS:TARNWELL\\STATUS\\V.STS", "", base::Now().addDays(-30));
    const base::HostPath status = fs1.Locate("SYS:TARNWELL\\STATUS");
    // To the host's file system a backslash is an ordinary character, so this is one file inside
    // STATUS. Read as a DOS path, its name leads two directories up to SYS:SYSTEM\VICTIM.STS. The
    // file is 30 days old and so due to expire, yet neither file of the VICTIM pair may go with
    // it.
    std::filesystem::rename(status / "V.STS", status / "..\\..\\SYSTEM\\VICTIM.STS");
    Open();
    EXPECT_EQ(JobIds(), "13 12 11");
    EXPECT_TRUE(dos::Exists("SYS:SYSTEM\\VICTIM.STS"));
    EXPECT_TRUE(dos::Exists("SYS:SYSTEM\\VICTIM.NDX"));
}

TEST_F(JobWindow, SelectAllListsEveryServerThatHasAHome)
{
    JobLog({.jobId = 21}).Store(AddProductServer("FS2"));
    // No product is installed here, so this server has no home. Job 5 in the local STATUS
    // directory must not be listed in its place.
    site::AddServer("FILES").LogIn();
    site::AddLocalFile("C:\\STATUS\\5.STS", JobLog().StatusContent());
    site::AddLocalFile("C:\\STATUS\\5.NDX", JobLog().IndexContent());
    site::AddLocalFile("C:\\TARNWELL.INI", "[JS]\r\nSelectAll=1\r\n");
    // Has to come before Open, which is when SelectAll takes effect.
    twnet::NWSETTWFILEINI("C:\\TARNWELL.INI");
    Open();
    EXPECT_EQ(JobIds(), "21 13 12 11");
}

// Jobs 1 to 3 have a status file that is empty, cut after 50 bytes or changed in one bit; job 4
// has no index and job 5 an empty one. None is listed, but all five status files stay, unlike an
// index left alone, which the listing removes.
TEST_F(JobWindow, DamagedPairsAreSkippedAndKept)
{
    const JobLog log({.jobId = 14, .realServer = "A\tB"});
    std::string garbled = log.StatusContent();
    garbled[40] ^= 1;
    const auto add = [&](const std::string& file, const std::string& content) {
        fs1.AddFile("SYS:TARNWELL\\STATUS\\" + file, content);
    };
    // The number goes up with the second file, so both files of a pair share it.
    for (int id = 1; const std::string& content : {std::string(), log.StatusContent().substr(0, 50), garbled}) {
        add(std::to_string(id) + ".STS", content);
        add(std::to_string(id++) + ".NDX", log.IndexContent());
    }
    add("4.STS", log.StatusContent());
    add("5.STS", log.StatusContent());
    add("5.NDX", "");
    log.Store(fs1);
    Open();
    EXPECT_EQ(JobIds(), "14 13 12 11");
    // A tab separates the cells of a row, so the one in the server's name is shown as a blank.
    EXPECT_EQ(Column(1), "A B FS1 FS1 FS1");
    // The pattern takes names of one character, which leaves out jobs 11 to 14.
    EXPECT_EQ(dos::FindFiles(PathOf("?.STS"))->size(), 5);
}

TEST_F(JobWindow, TimesSortAsTimesAndCountsAsText)
{
    // The same IDs as in the fixture, so these logs replace its files.
    JobLog({.jobId = 11, .startTime = "01/02/24 08:00:00", .errors = 10}).Store(fs1);
    JobLog({.jobId = 12, .startTime = "12/31/99 23:00:00", .errors = 9}).Store(fs1);
    JobLog({.jobId = 13, .startTime = "12/31/23 23:00:00", .errors = 10}).Store(fs1);
    Open();
    // The latest time comes first: January 2024, December 2023, then 1999. Compared as text,
    // 12/31/99 would lead.
    ClickTitle(3);
    EXPECT_EQ(JobIds(), "11 13 12");
    // As text, 9 is greater than 10, so job 12 leads in falling order. The two jobs with 10 errors
    // follow as 13 and 11, although they stood the other way round before the click.
    ClickTitle(8);
    EXPECT_EQ(JobIds(), "12 13 11");
}

TEST_F(JobWindow, OptionsWriteOnlyWhatChangedAndSayWhenTheyCannot)
{
    const base::IniFile config(fs1.Locate(kConfigFile));
    Open();
    user.Run(Command::JobOptions, [](Dialog& dialog) {
        EXPECT_TRUE(dialog.IsChecked(OptionsDialog::kAll));
        EXPECT_EQ(dialog.Text(OptionsDialog::kDays), "7");
        dialog.Type(OptionsDialog::kDays, "40000");
        dialog.Ok(BoxWith("32767"));
        dialog.Type(OptionsDialog::kDays, "");
        dialog.Press(Qt::Key_Return, Box("“Keep job information for” is empty. Enter a whole number from 0 to 32767."));
        dialog.Type(OptionsDialog::kDays, "30");
        dialog.Ok();
    });
    // The choice of messages was left alone, so no ViewConfig is written beside the period.
    EXPECT_EQ(config.Read().Content(), "[JobStatus]\r\nDeletePeriod=30\r\n");

    // What is chosen here is dropped with Cancel; the next dialog opens with kAll checked again.
    user.Run(Command::JobOptions, [](Dialog& dialog) {
        dialog.Click(OptionsDialog::kErrors);
        dialog.Cancel();
    });
    base::FailNext("SaveFile");
    const auto chooseErrors = [](Dialog& dialog) {
        EXPECT_TRUE(dialog.IsChecked(OptionsDialog::kAll));
        dialog.Click(OptionsDialog::kErrors);
        dialog.Ok();
    };
    user.Run(Command::JobOptions, chooseErrors, BoxWith("could not be saved"));
    // The default of -1 tells a missing key from a stored choice.
    EXPECT_EQ(config.GetInt("JobStatus", "ViewConfig", -1), -1);
    // The failed choice still holds in the window, so an OK without any change tries to save it
    // again. With ENOSPC as the cause, the box names the directory and the full disk.
    base::FailNext("SaveFile", ENOSPC);
    user.Run(
        Command::JobOptions, [](Dialog& dialog) { dialog.Ok(); },
        BoxWith("on FS1. Files could not be written in the site's directory, " +
                QString::fromStdString(base::SiteDirectory()) +
                ", because its disk is full. Make room there and try again. Until then, they hold only while this "
                "window is open."));
    EXPECT_EQ(config.GetInt("JobStatus", "ViewConfig", -1), -1);

    user.Run(Command::JobOptions, [](Dialog& dialog) { dialog.Ok(); });
    EXPECT_EQ(config.GetInt("JobStatus", "ViewConfig", -1), kViewErrors) << "the next OK tries again";
}

TEST_F(JobWindow, ItBringsItsMenuAndMovesTheFocus)
{
    Open();
    EXPECT_EQ(frame.menuBar()->actions().size(), 5);
    EXPECT_TRUE(Screen().HasFocus(CJobView::kListId));
    user.Run(Command::FocusServers);
    EXPECT_TRUE(Screen().HasFocus(CJSServerPage::kTree));
    user.Run(Command::FocusJobList);
    EXPECT_TRUE(Screen().HasFocus(CJobView::kListId));
}

// The first pane's share of the splitter goes from 67 percent to 100, to 0 and back to 67.
TEST_F(JobWindow, TheLayoutGoesRound)
{
    Open();
    // Needs a window that has been laid out, since two sizes of 0 would divide 0 by 0.
    const auto listShare = [this] {
        const QList<int> sizes = Screen().Get<QSplitter>(CJSWnd::kSplitterId)->sizes();
        return qRound(100.0 * sizes[0] / (sizes[0] + sizes[1]));
    };
    for (const int percent : {67, 100, 0, 67}) {
        EXPECT_EQ(listShare(), percent);
        // Each switch follows a change of width, so the next layout cannot depend on finding the
        // exact sizes that the last one set.
        user.Do([&] { window->resize(window->width() - 30, window->height()); });
        user.Run(Command::NextLayout);
    }
}

// Activation checks the host and needs to write files to do so. When they cannot be written, the
// box has to name that cause and not a lost connection.
TEST_F(JobWindow, AFullDiskIsNotTakenForALostHost)
{
    Open();
    // Stays in force to the end of the test, and is set after Open so that opening is not
    // affected.
    const twtest::FullDisk full;
    user.Do([&] { Reactivate(); }, twtest::BoxWith(QString::fromStdString(base::RuntimeDirectory()) +
                                                   ", because one of them would grow beyond the file size limit"));
}

TEST_F(JobWindow, ALostHostIsReportedOnceAndNotWhileClosing)
{
    Open();
    nw::LogoutFromFileServer(fs1.Connection());
    user.Do([&] { Reactivate(); }, Box(TWLOADSTRING(Text::HostConnectionLost)));
    // The connection is still lost, but no box is expected this time.
    user.Do([&] { Reactivate(); });

    const QWidget* closed = nullptr;
    // The QPointer is null after the window has closed, so its address is kept for the comparison.
    // It is not dereferenced.
    const QWidget* first = window;
    ui::Handle<WM_JSCHILDCLOSED>(&frame, [&](const WM_JSCHILDCLOSED& message) { closed = message.window; });
    user.Do([&] { window->close(); });
    EXPECT_EQ(closed, first);
    // The frame outlives this function and the second window may close after it. The first handler
    // would then write to the local variable closed, so one that captures nothing replaces it.
    ui::Handle<WM_JSCHILDCLOSED>(&frame, [](const WM_JSCHILDCLOSED&) {});

    fs1.LogIn();
    Open();
    nw::LogoutFromFileServer(fs1.Connection());
    // Once asked about the end of the session, the window counts as closing, and the lost
    // connection brings no box on activation.
    EXPECT_FALSE(ui::Send(window, WM_QUERYENDSESSION{}));
    user.Do([&] { Reactivate(); });
}

// Both panes fail while the window opens, the list before the sheet, as the order of the boxes
// shows. The window stays usable, and the focus commands have to cope with a pane that is not
// there.
TEST_F(JobWindow, ItWorksOnWithoutItsPanes)
{
    base::FailNext("CreateColList");
    base::FailNext("CreateChildSheet");
    Open("FS1", Box("Error! Job List creation fails"), Box("Error! Property Sheet Creation fails"));
    EXPECT_EQ(window->GetJobListState(), JobListState::NoList);
    EXPECT_FALSE(user.CanRun(Command::DeleteJob));
    user.Run(Command::FocusJobList);
    user.Run(Command::FocusServers);
}

TEST(JobRows, TimeTextToSeconds)
{
    // Times are taken without a zone offset. Two-digit years from 70 belong to the 1900s and lower
    // ones to the 2000s, so 12/31/69 is in 2069. Seconds that are missing count as 0, while a text
    // without a time gives 4294967295, the largest unsigned 32-bit number.
    const std::pair<const char*, const char*> cases[] = {{"01/01/70 00:00:01", "1"},
                                                         {"12/31/99 23:59:59", "946684799"},
                                                         {"01/01/00 00:00:00", "946684800"},
                                                         {"03/15/24 10:00:", "1710496800"},
                                                         {"12/31/69 00:00:00", "3155673600"},
                                                         {"", "4294967295"},
                                                         {"03/15/24", "4294967295"},
                                                         {"01/01/613608:00:00", "0"},
                                                         {"03/15/2024 10:00:00", "4294967295"},
                                                         {"-9999999999/9999999999/9999999999 1:1:1", "4294967295"}};
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(TimeTextToSeconds(text), seconds) << text;
}

} // namespace
} // namespace twstatus
