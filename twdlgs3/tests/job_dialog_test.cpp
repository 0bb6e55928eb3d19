/*
 * Runs the job dialog with scripted operators, in view and edit mode. Only the comment is edited
 * in these tests, so they check which ways of closing save it, which ask first, and that all other
 * bytes of the record stay the same. The last test calls the function through the loaded library
 * and follows the record copy that it keeps between calls.
 */
#include "platform/base/library.h"
#include "twdlgs3/tests/record_dialog_test.h"

namespace twdlgs3 {
namespace {

using records::JobRecord;
using testing::ElementsAre;

enum { kComment = 223, kCommentView = 242, kType = 237, kResult = 236, kOwner = 231, kSetName = 238 };

class JobDialog : public RecordDialogTest {
protected:
    JobDialog()
    {
        // Owner 5 is stored and can be shown as a name. Set name 6 is not stored, so its field
        // stays empty.
        Store<records::ObjectRecord>({{.id = 5, .name = "PAT"}});
        job.id = 1;
        job.ownerId = 5;
        job.setNameId = 6;
        job.type = jobs::JobType::ServerRestore;
        job.started = {{1996, 3, 1}, {21, 30, 5}};
        job.result = {0x0025};
        // The count needs all 32 bits unsigned; read as signed it would show as negative.
        job.missedFiles = 4'000'000'000;
        job.comment = "Payroll";
    }

    int Open(int mode, const Responder& operate, bool reload = true)
    {
        return Call(DBMJOBDLG, mode, DBM_JOB, job, operate, reload, nullptr);
    }

    JobRecord job = WithUnnamedBytes<JobRecord>();
};

TEST_F(JobDialog, ViewModeShowsTheJobAndCannotSave)
{
    const int result = Open(DBM_VIEW, [](Dialog& sheet) {
        EXPECT_EQ(sheet.Title(), TWGETSTRING(Text::JobCaption));
        EXPECT_THAT(sheet.Items(kTabs), ElementsAre("Information"));
        EXPECT_EQ(sheet.Text(kType), TWGETSTRING(9667));
        EXPECT_EQ(sheet.Text(kResult), TWGETSTRING(9625));
        EXPECT_EQ(sheet.Text(kOwner), "PAT");
        EXPECT_EQ(sheet.Text(kSetName), "");
        EXPECT_EQ(sheet.Text(232) + sheet.Text(233), "1996-03-01 21:30:05");
        // The job has no end stamp, and an empty stamp shows as nothing, not as zeros.
        EXPECT_EQ(sheet.Text(234) + sheet.Text(235), "");
        EXPECT_EQ(sheet.Text(241), "4000000000");
        EXPECT_EQ(sheet.Text(kCommentView), "Payroll");
        // View mode shows the comment in a separate control and hides the one for editing.
        EXPECT_FALSE(sheet.IsVisible(kComment) || sheet.IsEnabled(kOk) || sheet.IsEnabled(kAct));

        sheet.Click(CRecordSheet::kHelpButton);
        // With OK disabled, Enter must not close the sheet.
        sheet.Press(Qt::Key_Return);
        EXPECT_TRUE(sheet.IsOpen());
        sheet.Click(kCancel);
    });
    EXPECT_EQ(result, DBM_NOT_SAVED);
    ASSERT_EQ(helpRequests.size(), 1);
    EXPECT_EQ(desktop::HelpFileName(helpRequests[0].file), "tarnwell");
    EXPECT_EQ(helpRequests[0].context, 1610);
}

TEST_F(JobDialog, EnterSavesTheCommentAndNoOtherByte)
{
    JobRecord expected = job;
    // 101 characters are typed and 99 are kept, with no message about the rest.
    expected.comment = std::string(99, 'x');
    const int result = Open(DBM_EDIT, [](Dialog& sheet) {
        sheet.Type(kComment, QString(101, 'x'));
        sheet.Press(Qt::Key_Return);
    });
    EXPECT_EQ(result, DBM_SAVED);
    EXPECT_EQ(job.Encode(), expected.Encode());
}

TEST_F(JobDialog, OnlyTheCancelButtonAsksBeforeDiscarding)
{
    const base::Bytes before = job.Encode();
    // Cancel asks and Escape does not. In the third way the original text is typed back: Cancel
    // still asks, but OK finds nothing to save.
    const Responder ways[] = {
        [](Dialog& sheet) { sheet.Click(kCancel, Box(Text::DiscardChanges, ui::Answer::Yes)); },
        [](Dialog& sheet) { sheet.Press(Qt::Key_Escape); },
        [](Dialog& sheet) {
            sheet.Type(kComment, "Payroll");
            sheet.Click(kCancel, Box(Text::DiscardChanges, ui::Answer::No));
            sheet.Click(kOk);
        },
    };
    for (const Responder& leave : ways) {
        const int result = Open(DBM_EDIT, [&](Dialog& sheet) {
            sheet.Type(kComment, "Other");
            leave(sheet);
        });
        EXPECT_EQ(result, DBM_NOT_SAVED);
        EXPECT_EQ(job.Encode(), before);
    }
}

TEST_F(JobDialog, TheLoadedLibraryShowsItsCopyUntilItIsToldToReload)
{
    auto* dialog = base::Library::Load("TWDLGS3.DLL").value().Resolve<decltype(DBMJOBDLG)>("DBMJOBDLG");
    ASSERT_TRUE(dialog);
    // The calls below depend on their order, because each one shows what the calls before it left
    // in the library.
    const auto shown = [&](bool reload) {
        QString comment;
        const auto read = [&](Dialog& sheet) {
            comment = sheet.Text(kCommentView);
            sheet.Click(kCancel);
        };
        Call(dialog, DBM_VIEW, DBM_JOB, job, read, reload, nullptr);
        return comment;
    };
    // No record has been loaded yet, so the comment is empty.
    EXPECT_EQ(shown(false), "");
    EXPECT_EQ(shown(true), "Payroll");
    job.comment = "Changed by the caller";
    // Without a reload the earlier copy is shown, not the caller's change.
    EXPECT_EQ(shown(false), "Payroll");
    // Without a record the call returns as not saved, even in edit mode.
    EXPECT_EQ(dialog(nullptr, DBM_EDIT, DBM_JOB, nullptr, 0, 1, nullptr), DBM_NOT_SAVED);
}

} // namespace
} // namespace twdlgs3
