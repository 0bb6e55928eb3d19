/*
 * Opens the session information of a job and checks its pages, the messages of a session,
 * printing, help and the temporary files behind the message lists. The fixture stores one job
 * whose log mixes messages with two sessions, the first of them in two parts. OnSheet opens the
 * window if there is none, runs the test's steps on the sheet and closes it with OK. The temporary
 * files live as long as the sheet or dialog, so tests look for leftovers after OnSheet returns.
 */
#include "platform/base/faults.h"
#include "standins/twdlgs5/options_dialog.h"
#include "testing/core/full_disk.h"
#include "testing/printer/recording_printer.h"
#include "twstatus/app/jobs/session/message_lines.h"
#include "twstatus/app/jobs/session/session_dialog.h"
#include "twstatus/app/jobs/session/session_sheet.h"
#include "twstatus/app/jobs/tests/job_test.h"

namespace twstatus {
namespace {

using namespace testing;
using namespace twdlgs5;
using twtest::Dialog;

constexpr int kTabs = ui::PropertySheet::kTabRow;
constexpr int kMessages = CJSJobMessagePage::kList;
constexpr int kSessions = CJSSessionListPage::kList;

class SessionInformation : public JobTest {
protected:
    // The log has five entries at its top level, which become the five lines of the Messages page.
    // Session 1 is followed by a continuation, which ends it later and adds an error.
    SessionInformation()
    {
        log.Add(Plain("Job started."))
            .Add({{"FS1/SYS", 1, "03/14/24 22:00:00", "03/14/24 22:10:00", 5, 60, 1, 9, 9, SessionResult::Completed,
                   VerifyResult::Completed},
                  {Plain("Tape full."), Warning(16047, "In use.")}},
                 SessionLog{{.finishTime = "03/14/24 22:30:00", .errors = 1, .compare = CompareResult::Failed},
                            {Error(15, "No login.")}})
            .Add(Error(7, "Unable to read."))
            .Add({{.nodeName = "FS1/DATA", .number = 2, .startTime = "03/14/24 23:00:00"}})
            .Add(Warning(1030, "Clean the drive."))
            .Store(fs1);
        // Without these variables, temporary files go to the current directory, and TempFiles can
        // find them below the site's directory.
        qunsetenv("TEMP");
        qunsetenv("TMP");
    }

    // The steps must leave the sheet open, as OK is pressed here. The window is kept for the next
    // call.
    void OnSheet(const twtest::Responder& act)
    {
        if (!window)
            Open();
        Screen().DoubleClick(CJobView::kListId, "13", [&](Dialog& sheet) {
            act(sheet);
            sheet.Ok();
        });
    }

    static std::vector<base::HostPath> TempFiles()
    {
        std::vector<base::HostPath> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(base::SiteDirectory())) {
            // The comparison minds capitals: on the host's disk the extension is in upper case,
            // although TempFile reports it as .tmp.
            if (entry.path().extension() == ".TMP")
                files.push_back(entry.path());
        }
        return files;
    }

    JobLog log{{13, "", "03/14/24 22:00:00", "03/14/24 23:05:00", jobs::JobType::ServerBackup, 3, 2, 1, 4}};
    twtest::RecordingPrinter printer;
};

TEST_F(SessionInformation, ShowsPrintsAndExplainsTheMessagesAndLeavesNoFile)
{
    OnSheet([&](Dialog& sheet) {
        EXPECT_EQ(sheet.Title(), "Session Information");
        QStringList values;
        for (const int control : {5201, 5202, 5204, 5205, 5206, 5207, 5208, 5209})
            values << sheet.Text(control);
        EXPECT_EQ(values.join('|'), "FS1|Backup|03/14/24 22:00:00|03/14/24 23:05:00|3|2|1|4");
        EXPECT_FALSE(sheet.IsEnabled(SheetCommand::Apply));
        sheet.Click("Help");
        EXPECT_EQ(frame.helpContext, 1750);

        sheet.Click("Messages");
        EXPECT_THAT(sheet.Items(kMessages), ElementsAre("Job started.", "Starting Session #1", "E0007: Unable to read.",
                                                        "Starting Session #2", "W1030: Clean the drive."));
        sheet.DoubleClick(kMessages, "Job started.");
        // The help context is 10000 plus the number of the message, so E0007 asks for 10007. The
        // line without a code, clicked before it, asks for nothing.
        sheet.DoubleClick(kMessages, "E0007");
        EXPECT_THAT(helpRequests, ElementsAre(Field(&desktop::HelpRequest::context, 10007)));

        sheet.Click("Print");
        // The text is printed without its code.
        EXPECT_THAT(printer.Lines(), Contains("Unable to read."));
        EXPECT_THAT(printer.pages.at(0).title.toStdString(), HasSubstr("Job Status: Job Message"));
        base::FailNext("CreateTextView");
        sheet.Click("Print", twtest::Box("Fail creating print view"));

        using std::filesystem::perms;
        // Stops the test if the files are missing, since the next line takes the first of them.
        ASSERT_THAT(TempFiles(), SizeIs(2));
        EXPECT_EQ(status(TempFiles()[0]).permissions(), perms::owner_read | perms::owner_write);
    });
    EXPECT_THAT(TempFiles(), IsEmpty());
}

TEST_F(SessionInformation, AContinuedSessionIsOneRowWithTheMessagesOfBothParts)
{
    OnSheet([&](Dialog& sheet) {
        sheet.Click("Sessions");
        // The start and the counts 5, 60 and 1 come from the first part. The finish time, the
        // failed comparison and the last two counts come from the continuation, whose 1 and 0
        // replace the 9 and 9.
        EXPECT_THAT(sheet.Items(kSessions),
                    ElementsAre(_, "\tFS1/SYS\t1\t03/14/24 22:00:00\t03/14/24 22:30:00\t5\t60\t1\t1\t0\tCompleted\t"
                                   "Completed\tFailed"));
        sheet.DoubleClick(kSessions, "FS1/SYS", [&](Dialog& dialog) {
            EXPECT_THAT(dialog.Items(CJSSessionMsgDlg::kList),
                        ElementsAre("Tape full.", "W16047: In use.", "E0015: No login."));
            dialog.DoubleClick(CJSSessionMsgDlg::kList, "W16047");
            dialog.Click(CJSSessionMsgDlg::kHelp);
            dialog.Click(CJSSessionMsgDlg::kPrint);
            dialog.Click(CJSSessionMsgDlg::kOk);
        });
    });
    const auto context = &desktop::HelpRequest::context;
    // Warnings count from 10000 just as errors do: 10000 + 16047 = 26047.
    EXPECT_THAT(helpRequests, ElementsAre(Field(context, 26047), Field(context, 1760)));
    EXPECT_THAT(printer.Lines(), ElementsAre("Tape full.", "In use.", "No login."));
    EXPECT_THAT(TempFiles(), IsEmpty());
}

TEST_F(SessionInformation, TheNextSheetObeysTheOptions)
{
    Open();
    // Errors and warnings leave out "Job started.", which makes 4 lines. Errors alone also drop
    // W1030, which makes 3, as the two lines that start a session stay in both cases.
    for (const auto& [choice, lines] : {std::pair(OptionsDialog::kErrorsAndWarnings, 4), {OptionsDialog::kErrors, 3}}) {
        user.Run(Command::JobOptions, [&](Dialog& dialog) {
            dialog.Click(choice);
            dialog.Ok();
        });
        OnSheet([&](Dialog& sheet) {
            sheet.Click("Messages");
            EXPECT_THAT(sheet.Items(kMessages), SizeIs(lines));
        });
    }
    EXPECT_EQ(ReadJobOptions("FS1").viewConfig, kViewErrors);
}

TEST_F(SessionInformation, WhatCannotBeReadIsLeftOut)
{
    const std::string status = log.StatusContent();
    // The status file ends before session 2, while the index still covers the whole log. "Job
    // started.", session 1 and E0007 remain, and the warning after session 2 is lost as well.
    fs1.AddFile("SYS:TARNWELL\\STATUS\\13.STS", status.substr(0, status.find("FS1/DATA")));
    OnSheet([](Dialog& sheet) {
        sheet.Click("Messages");
        EXPECT_THAT(sheet.Items(kMessages), SizeIs(3));
        base::FailNext("CreateColList");
        sheet.Click("Sessions", twtest::Box("Error! Session List creation fails"));
    });

    // The row is listed already, so the sheet still opens, but it has no Sessions page without a
    // readable index. Print then has no messages and produces no page.
    fs1.AddFile("SYS:TARNWELL\\STATUS\\13.NDX", "garbage");
    OnSheet([](Dialog& sheet) {
        EXPECT_THAT(sheet.Items(kTabs), ElementsAre("Job Information", "Messages"));
        sheet.Click("Messages");
        sheet.Click("Print");
    });
    EXPECT_THAT(printer.pages, IsEmpty());
}

TEST_F(SessionInformation, MessagesThatCannotBeWrittenAreReported)
{
    Open();
    {
        // Applies to this block alone, after the window has opened. The last sheet below can write
        // again and shows all five messages.
        const twtest::FullDisk full;
        OnSheet([](Dialog& sheet) {
            sheet.Click("Messages", twtest::Box(TWLOADSTRING(Text::MessagesNotWritten)));
            sheet.Click("Sessions");
            // The box comes first and the dialog still opens after it, so both need an answer in
            // this order.
            sheet.DoubleClick(kSessions, "FS1/SYS", twtest::Box(TWLOADSTRING(Text::MessagesNotWritten)),
                              [](Dialog& dialog) { dialog.Click(CJSSessionMsgDlg::kOk); });
        });
    }
    EXPECT_THAT(TempFiles(), IsEmpty());
    OnSheet([](Dialog& sheet) {
        sheet.Click("Messages");
        EXPECT_THAT(sheet.Items(kMessages), SizeIs(5));
    });
}

TEST_F(SessionInformation, TemporaryFilesFollowTempAndFallBackToTheCurrentDirectory)
{
    // A directory that exists is used, with its final backslash not doubled. C:\NONE does not
    // exist, so the path starts with the bare prefix, which means the current directory.
    for (const auto& [directory, start] : {std::pair("C:\\WINDOWS\\", "C:\\WINDOWS\\"), {"C:\\NONE", "TRNJS"}}) {
        qputenv("TEMP", directory);
        TempFile file;
        ASSERT_TRUE(file.Create("TRNJS"));
        EXPECT_THAT(file.Path(), AllOf(StartsWith(start), EndsWith(".tmp"), Truly(dos::Exists)));
    }
}

TEST_F(SessionInformation, ATemporaryFileThatCannotBeCreatedCountsAsNotWritten)
{
    // Nowhere can it be created, as on a disk without a free inode.
    qputenv("TEMP", "C:\\NONE");
    TempFile file;
    // The prefix itself names a missing directory, so the fallback fails too.
    EXPECT_FALSE(file.Create("C:\\NONE\\TRNJS"));
    EXPECT_TRUE(file.HasFailed());
}

TEST(MessageLines, CodesAndTheirHelp)
{
    // Numbers are filled up with zeros to four characters, a minus sign included, and longer ones
    // are not cut. A line break becomes a blank, as a message has to stay on one line of the list.
    EXPECT_EQ(CodedLine(Error(12345, "a\nb")), "E12345: a b");
    EXPECT_EQ(CodedLine(Error(-5, "a")), "E00-5: a");
    EXPECT_EQ(CodedLine(Warning(0, "a")), "W0000: a");
    // For an error, the digits up to the first letter are enough, so 12 gives 10012. The same text
    // behind a W gives no context, and neither does the number 0.
    EXPECT_EQ(HelpContextOfLine("E12ab: a"), 10012);
    for (const char* line : {"W12ab: a", "W12", "W0000: a", "Everything", "0007", ""})
        EXPECT_FALSE(HelpContextOfLine(line)) << line;
}

} // namespace
} // namespace twstatus
