/*
 * Exercises the Sessions page that the job sheet and the tape sheet share. The page lists the
 * records of one job or one tape, and its act button returns DBM_ACT_ON_SESSION with the chosen
 * row in a selection buffer. The caller passes that buffer in again, so it also restores the row,
 * the sorting and an unsaved comment when the sheet is reopened. The `reload` argument
 * distinguishes a first call from such a return. The files are removed or changed between steps to
 * see what the page does without them.
 */
#include "common/records/session_selection.h"
#include "platform/base/faults.h"
#include "twdlgs3/tests/column_lists.h"
#include "twdlgs3/tests/record_dialog_test.h"

namespace twdlgs3 {
namespace {

using records::ResultCode;
using records::SessionRecord;
using records::TapeRecord;
using testing::ElementsAre;
using testing::IsEmpty;

enum { kComment = 223, kHeader = 553 };
// These numbers lie two above the positions in a row's text: the session number comes first in
// what Items returns, but is column 2 here, and the files are seventh there and column 8 here.
enum { kNumber = 2, kType = 3, kPath = 4, kFiles = 8 };

const QString kJobLine = "Job: Server backup, Result: Finished, Started: 1996-03-01 21:30:05";

class SessionsPage : public RecordDialogTest {
protected:
    SessionsPage()
    {
        // The sessions below refer to these by id. The fourth name contains a tab, the character
        // that separates columns in a row's text.
        Store<records::ObjectRecord>({{.id = 1, .name = "FS1"},
                                      {.id = 2, .name = "SYS:"},
                                      {.id = 3, .name = "\\\\PC7"},
                                      {.id = 4, .name = "C:\tDOS"},
                                      {.id = 5, .name = "DEMO.[Root].x"}});
        Store<TapeRecord>({tape, {.id = 8, .name = "OLD", .erased = {1996, 4, 2}}});
        // Stored with the numbers 10, 2 and 1, so that neither the file order nor a sorting as
        // text gives the right list. The last one belongs to another job but lies on the same
        // tape; the first is on the erased tape.
        Store<SessionRecord>({
            {.id = 11,
             .jobId = 1,
             .tapeId = 8,
             .type = 26,
             .number = 10,
             .files = 5,
             .sourceHostId = 1,
             .sourcePathId = 5,
             .sourceRemarkId = 2},
            {.id = 12,
             .jobId = 1,
             .tapeId = 7,
             .type = 28,
             .number = 2,
             .files = 1000,
             .sourceHostId = 3,
             .sourcePathId = 4},
            {.id = 13,
             .jobId = 1,
             .tapeId = 7,
             .type = 3,
             .method = 1,
             .flags = 0x49,
             .number = 1,
             .started = {{1996, 3, 1}, {21, 31}},
             .result = records::Result::Of(ResultCode::Failed, 2),
             .kilobytes = 1'234'567,
             .files = 999,
             .missedFiles = 3,
             .sourceHostId = 1,
             .sourcePathId = 2},
            {.id = 14, .jobId = 2, .tapeId = 7, .number = 3},
        });
    }

    template <class Record>
    int Open(auto* dialog, int mode, Record& record, bool reload, const Responder& operate)
    {
        // The record type decides the kind, so a test cannot pair a tape with the job kind.
        const int kind = std::is_same_v<Record, TapeRecord> ? DBM_TAPE : DBM_JOB;
        return Call(dialog, mode, kind, record, operate, reload, selection.data());
    }

    /// Plays the operator on the job's Sessions page, and cancels if the sheet is still open then.
    int ViewJob(const Responder& operate, bool reload = true)
    {
        return Open(DBMJOBDLG, DBM_VIEW, job, reload, [&](Dialog& sheet) {
            sheet.Choose(kTabs, "Sessions");
            operate(sheet);
            // Acting closes the sheet, and a second click would then have nothing to hit.
            if (sheet.IsOpen())
                sheet.Click(kCancel);
        });
    }

    records::SessionSelection Selected() const { return *records::SessionSelection::Decode(selection); }

    records::JobRecord job{.id = 1,
                           .started = {{1996, 3, 1}, {21, 30, 5}},
                           .result = records::Result::Of(ResultCode::Finished),
                           .type = jobs::JobType::ServerBackup};
    TapeRecord tape{.id = 7, .name = "WEEK1", .sequence = 2, .mediaId = 0x2F41A, .serialNumber = "100007"};
    // Kept between calls of one test on purpose: what one sheet leaves here is what the next one
    // opens with.
    base::Bytes selection = base::Bytes(records::SessionSelection::kSize);
};

TEST_F(SessionsPage, ListsTheJobsSessionsByNumber)
{
    ViewJob([](Dialog& sheet) {
        EXPECT_EQ(sheet.Items(kRecordList)[0], "1\tServer volume\tFS1/SYS:\tFailed,Write failed\t1996-03-01 21:31:00\t"
                                               "\t999\t1,234,567\t3\tFull\tCompressed, Verified");
        // Sorted as numbers; as text, "10" would come before "2".
        EXPECT_THAT(ColumnOf(sheet, kNumber), ElementsAre("1", "2", "10"));
        EXPECT_THAT(ColumnOf(sheet, kType), ElementsAre("Server volume", "Tarnwell database", "Directory services"));
        // The tab in the name is shown as a blank. The last path shows the first part of its name
        // with the remark in brackets.
        EXPECT_THAT(ColumnOf(sheet, kPath), ElementsAre("FS1/SYS:", "\\\\PC7\\C: DOS", "FS1/DEMO(SYS:)"));
        EXPECT_EQ(SelectedCell(sheet, kNumber), "1");
        // The first row is selected from the start, so the header already describes its tape.
        EXPECT_EQ(sheet.Text(kHeader), kJobLine + "\nMedia: WEEK1, ID: 2F41A, Seq: 2, Serial Number: 100007");
    });
}

TEST_F(SessionsPage, ActingKeepsTheCommentTheRowAndTheOrderForTheNextCall)
{
    const base::Bytes before = job.Encode();
    int result = Open(DBMJOBDLG, DBM_EDIT, job, true, [](Dialog& sheet) {
        sheet.Type(kComment, "Checked");
        sheet.Choose(kTabs, "Sessions");
        ListOf(sheet).SortByColumn(kFiles, false);
        sheet.Choose(kRecordList, "PC7");
        sheet.Click(kAct);
    });
    EXPECT_EQ(result, DBM_ACT_ON_SESSION);
    // Read at a fixed offset and not through SessionSelection, so the layout that callers rely on
    // is tested as well.
    EXPECT_EQ(base::RecordReader(selection).U16(346), 2);
    EXPECT_EQ(Selected().tapeId, 7);
    // The selection keeps the real tab that the list shows as a blank.
    EXPECT_EQ(Selected().name, "\\\\PC7\\C:\tDOS");
    // The comment is not saved by acting. It travels in the selection buffer, and the next call
    // brings it back.
    EXPECT_EQ(job.Encode(), before);

    result = Open(DBMJOBDLG, DBM_EDIT, job, false, [](Dialog& sheet) {
        EXPECT_TRUE(sheet.IsVisible(kRecordList) && sheet.IsEnabled(kAct));
        // The order by files is numeric too: 999 comes before 1,000. The remembered row is found
        // again by its record, not by its position.
        EXPECT_THAT(ColumnOf(sheet, kFiles), ElementsAre("5", "999", "1,000"));
        EXPECT_EQ(SelectedCell(sheet, kNumber), "2");
        sheet.Click(kOk);
    });
    EXPECT_EQ(result, DBM_SAVED);
    // The comment typed in the first sheet is stored by OK in the second.
    EXPECT_EQ(base::RecordReader(job.Encode()).Text(90, 100), "Checked");
}

TEST_F(SessionsPage, ASessionOnAnErasedTapeCannotBeActedOn)
{
    const int result = Open(DBMJOBDLG, DBM_EDIT, job, true, [](Dialog& sheet) {
        sheet.Choose(kTabs, "Sessions");
        // A double-click acts like the button, and like the button it has no effect here: the
        // sheet stays open for the next checks.
        sheet.DoubleClick(kRecordList, "DEMO");
        EXPECT_TRUE(sheet.Text(kHeader).endsWith(", Erased: 1996-04-02"));
        EXPECT_FALSE(sheet.IsEnabled(kAct));
        // Leaving the page and returning must not enable the button again.
        sheet.Choose(kTabs, "Information");
        sheet.Choose(kTabs, "Sessions");
        EXPECT_FALSE(sheet.IsEnabled(kAct));
        sheet.Choose(kRecordList, "PC7");
        EXPECT_TRUE(sheet.IsEnabled(kAct));
        sheet.Click(kOk);
    });
    EXPECT_EQ(result, DBM_NOT_SAVED);

    // Without the tape file the tape cannot be seen to be erased, so the same session can be acted
    // on.
    RemoveFile<TapeRecord>();
    EXPECT_EQ(ViewJob([](Dialog& sheet) { sheet.DoubleClick(kRecordList, "DEMO"); }), DBM_ACT_ON_SESSION);
}

TEST_F(SessionsPage, ADirectoryIsActedOnWhateverTapeTheBufferStillNames)
{
    // For this job type the page lists directory records, which lie on no tape.
    job.type = jobs::JobType::ServerCopy;
    Store<records::DirectoryRecord>({
        {.id = 1, .jobId = 1},
        {.id = 2,
         .jobId = 1,
         .destinationHostId = 3,
         .destinationPathId = 2,
         .type = 1,
         .kilobytes = 2000,
         .files = 4,
         .sourceHostId = 1,
         .sourcePathId = 2,
         .sourceRemarkId = 1},
    });
    // Tape 8 is the erased one. It is left over from an earlier session and must not disable the
    // button for a directory, though the id still selects the second row.
    selection = records::SessionSelection{.id = 2, .sessionNumber = 10, .tapeId = 8}.Encode();
    const int result = ViewJob([](Dialog& sheet) {
        EXPECT_EQ(sheet.Items(kRecordList)[1],
                  "Server directory\tFS1/SYS:(FS1)\t\\\\PC7/SYS:\tUnknown\t\t\t4\t2,000\t0");
        // With no tape to describe, the header is the job line alone.
        EXPECT_EQ(sheet.Text(kHeader).count('\n'), 0);
        sheet.Click(kAct);
    });
    EXPECT_EQ(result, DBM_ACT_ON_SESSION);
    EXPECT_EQ(Selected().name, "FS1/SYS:");
    // A directory puts its destination host, here 3, where a session has its flags.
    EXPECT_EQ(Selected().flagsOrDestinationHostId, 3);
}

TEST_F(SessionsPage, ReadsOnBeyondABatchAndShowsTheRememberedRow)
{
    std::vector<SessionRecord> more;
    for (std::uint16_t number = 100; number < 170; ++number)
        more.push_back({.id = number, .jobId = 1, .number = number});
    Store(more);
    selection = records::SessionSelection{.id = 160}.Encode();
    ViewJob([](Dialog& sheet) {
        const auto& list = ListOf(sheet).List();
        // 70 added sessions and the three of job 1 from the constructor.
        EXPECT_EQ(list.GetCount(), 73);
        EXPECT_EQ(SelectedCell(sheet, kNumber), "160");
        // It is not enough that the remembered row is selected; the middle of the row must also
        // lie within the visible part of the list.
        EXPECT_TRUE(list.viewport()->rect().contains(0, list.visualRect(list.currentIndex()).center().y()));
        // The added sessions name no tape, so the header has no second line.
        EXPECT_EQ(sheet.Text(kHeader), kJobLine);
    });
}

TEST_F(SessionsPage, ATapeListsTheSessionsOfAllJobsUntilItIsErased)
{
    const int result = Open(DBMTAPEDLG, DBM_VIEW, tape, true, [](Dialog& sheet) {
        sheet.Choose(kTabs, "Sessions");
        // Number 3 belongs to job 2; number 10 is missing because it lies on the other tape.
        EXPECT_THAT(ColumnOf(sheet, kNumber), ElementsAre("1", "2", "3"));
        sheet.Click(kAct);
    });
    EXPECT_EQ(result, DBM_ACT_ON_SESSION);
    EXPECT_EQ(Selected().id, 13);

    tape.erased = {1996, 5, 1};
    // The sessions are still in the file and `reload` is false, yet the erased tape must show none
    // of them.
    Open(DBMTAPEDLG, DBM_VIEW, tape, false, [](Dialog& sheet) {
        EXPECT_THAT(sheet.Items(kRecordList), IsEmpty());
        EXPECT_FALSE(sheet.IsEnabled(kAct));
        sheet.Click(kCancel);
    });
}

TEST_F(SessionsPage, WithoutItsFilesOrItsListThereIsNothingToShowOrActOn)
{
    RemoveFile<records::ObjectRecord>();
    ViewJob([&](Dialog& sheet) {
        // The rows remain, but the names of hosts and paths are blank.
        EXPECT_THAT(ColumnOf(sheet, kPath), ElementsAre("", "", ""));
        // Removed while the page still shows its rows. Acting then finds no session to return, so
        // the sheet stays open.
        RemoveFile<SessionRecord>();
        sheet.Click(kAct);
        EXPECT_TRUE(sheet.IsOpen());
    });
    ViewJob([](Dialog& sheet) { EXPECT_THAT(sheet.Items(kRecordList), IsEmpty()); });

    // When the list itself cannot be created, a click on the act button must do nothing, and the
    // sheet can still be cancelled.
    base::FailNext("CreateColList");
    const int result = Open(DBMJOBDLG, DBM_VIEW, job, true, [](Dialog& sheet) {
        sheet.Choose(kTabs, "Sessions", twtest::Box("Create SessColList Fail."));
        EXPECT_TRUE(sheet.IsVisible(552));
        sheet.Click(kAct);
        sheet.Click(kCancel);
    });
    EXPECT_EQ(result, DBM_NOT_SAVED);
}

} // namespace
} // namespace twdlgs3
