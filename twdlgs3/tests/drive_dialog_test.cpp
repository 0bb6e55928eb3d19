/*
 * Checks the texts for SCSI sense data directly, then runs the tape drive dialog with scripted
 * operators. The fixture stores four error entries that differ in drive, tape and error code, so
 * each list shows which of them a filter lets through. The same entries serve the tape dialog,
 * which lists them by tape. The last test follows a changed SCSI address through its confirmation.
 */
#include "twdlgs3/sessions/sense_text.h"
#include "twdlgs3/tests/column_lists.h"
#include "twdlgs3/tests/record_dialog_test.h"
#include "twsnapin/util/product_ini.h"

namespace twdlgs3 {
namespace {

using records::TapeDriveRecord;
using testing::ElementsAre;

enum { kScsiId = 327, kLun = 328 };
enum { kEntry = 1, kError = 3, kMediaErrors = 5, kUsage = 8 };

TEST(SenseTexts, KeysTakeTheirFlagsAndPairsTheirNumbers)
{
    // The low four bits are the key and the high bits are flags: 0xA3 is key 3 with 0x80 for the
    // file mark and 0x20 for the block length.
    EXPECT_EQ(SenseKeyText(0xA3), "Fault of the tape : File mark : Wrong block length");
    EXPECT_EQ(SenseKeyText(0x0B), TWGETSTRING(26138));
    // An unknown key is shown alone, without its flags: 0xFA leaves 0A.
    EXPECT_EQ(SenseKeyText(0xFA), "Unknown sense key: (0A)");

    EXPECT_EQ(AdditionalSenseText(0x26, 0x00), TWGETSTRING(26054) + " (26 00)");
    EXPECT_EQ(AdditionalSenseText(0x40, 0x87), TWGETSTRING(26095) + " (40 87)");
    EXPECT_EQ(AdditionalSenseText(0x84, 0x00), TWGETSTRING(26127) + " (84 00)");
    // Code 40 has a text with 87 but none with 88, so the pair decides, and an unlisted pair gives
    // an empty text.
    EXPECT_EQ(AdditionalSenseText(0x40, 0x88), "");
}

class DriveDialog : public RecordDialogTest {
protected:
    DriveDialog()
    {
        drive.id = 4;
        drive.type = 0x10002;
        drive.vendor = "NORTHWAY";
        drive.complianceCode = 2;
        drive.board = 1;
        drive.scsiId = 5;
        drive.usageSeconds = 300;
        // Entries 10 and 9 are errors of drive 4, stored in descending order. Entry 11 has no
        // error code but names tape 7, and entry 12 belongs to another drive.
        Store<records::DriveErrorRecord>({
            {.driveId = 4,
             .entryNumber = 10,
             .errorCode = 1,
             .senseKeyByte = 3,
             .additionalSenseCode = 0x11,
             .driveUsageSeconds = 100 * 3600,
             .mediaErrors = 4'000'000'000,
             .kilobytesWritten = 5000},
            {.driveId = 4, .entryNumber = 9, .errorCode = 2, .driveUsageSeconds = 99 * 3600, .mediaErrors = 70'000},
            {.driveId = 4, .tapeId = 7, .entryNumber = 11, .driveUsageSeconds = 3599, .tapeUsageSeconds = 3600},
            {.driveId = 5, .entryNumber = 12, .errorCode = 1},
        });
    }
    // One test sets an INI file name that would otherwise stay in force for the tests after it.
    ~DriveDialog() override { twnet::ResetStoredNames(); }

    int Open(int mode, const Responder& operate) { return Call(DBMTPDRVDLG, mode, DBM_TAPE_DRIVE, drive, operate); }

    TapeDriveRecord drive = WithUnnamedBytes<TapeDriveRecord>();
};

TEST_F(DriveDialog, ShowsTheDriveAndTheEntriesThatReportAnError)
{
    Open(DBM_VIEW, [](Dialog& sheet) {
        EXPECT_EQ(sheet.Text(341), TWGETSTRING(9751));
        EXPECT_EQ(sheet.Text(346), TWGETSTRING(9772));
        EXPECT_EQ(sheet.Text(347), "5");
        EXPECT_EQ(sheet.Text(352), "0 h 05 min");
        EXPECT_FALSE(sheet.IsVisible(kScsiId));

        sheet.Choose(kTabs, "Errors");
        EXPECT_EQ(sheet.Text(553), "Drive: 4 mm helical scan, SCSI ID: 5, LUN: 0, Board: 1");
        // Entry 9 comes before 10 although it was stored after it. Entry 11 is left out for having
        // no error code, and entry 12 for its drive.
        EXPECT_THAT(sheet.Items(kRecordList),
                    ElementsAre("9\t\tWrite failed\tNone\t70000\t0\t0\t99 h 00 min\t0",
                                "10\t\tRead failed\tFault of the tape, The data could not be read (11 00)\t4000000000"
                                "\t0\t0\t100 h 00 min\t5,000"));
        sheet.DoubleClick(kRecordList, "Read failed");
        sheet.Click(kCancel);
    });
}

TEST_F(DriveDialog, TheSettingListsEveryEntryAndNumbersSortByValue)
{
    // With this setting entry 11 is listed as well, although it has no error code.
    site::AddLocalFile("C:\\HOST.INI", "[DATABASE]\r\nERRORS=1\r\n");
    twnet::NWSETTWFILEINI("C:\\HOST.INI");
    Open(DBM_VIEW, [](Dialog& sheet) {
        sheet.Choose(kTabs, "Errors");
        ListOf(sheet).SortByColumn(kUsage, false);
        // 3599 seconds are cut to 59 min, not rounded up. Sorted as text, "100 h" would come
        // first.
        EXPECT_THAT(ColumnOf(sheet, kUsage), ElementsAre("59 min", "99 h 00 min", "100 h 00 min"));
        ListOf(sheet).SortByColumn(kMediaErrors, false);
        // The counts are 0, 70000 and 4000000000. The last would be negative as a signed 32-bit
        // number and sort first.
        EXPECT_THAT(ColumnOf(sheet, kEntry), ElementsAre("11", "9", "10"));
        sheet.Click(kCancel);
    });

    records::TapeRecord tape{.id = 7, .erased = {1996, 4, 2}};
    const auto readErrors = [](Dialog& sheet) {
        sheet.Choose(kTabs, "Errors");
        EXPECT_THAT(ColumnOf(sheet, kError), ElementsAre(TWGETSTRING(12160)));
        // The tape's own 3600 seconds are shown here, not the drive's 3599, which would read 59
        // min.
        EXPECT_THAT(ColumnOf(sheet, kUsage), ElementsAre("1 h 00 min"));
        EXPECT_FALSE(sheet.IsEnabled(kAct));
        sheet.Click(kCancel);
    };
    Call(DBMTAPEDLG, DBM_VIEW, DBM_TAPE, tape, readErrors, true, nullptr);
}

TEST_F(DriveDialog, AnotherAddressIsSavedOnlyWhenConfirmed)
{
    // The dialog has no choice for this number and shows an empty text, but saving another SCSI ID
    // must still keep it.
    drive.lun = 200;
    TapeDriveRecord expected = drive;
    // `then` is the box expected after OK; with no argument, no box may appear.
    const auto choose = [&](const char* id, auto... then) {
        return Open(DBM_EDIT, [&](Dialog& sheet) {
            EXPECT_EQ(sheet.Text(kLun), "");
            sheet.Choose(kScsiId, id);
            sheet.Click(kOk, then...);
        });
    };
    // The address is the stored one, so OK neither asks nor saves.
    EXPECT_EQ(choose("5"), DBM_NOT_SAVED);
    EXPECT_EQ(choose("7", Box(Text::ConfirmDriveAddress, ui::Answer::No)), DBM_NOT_SAVED);
    EXPECT_EQ(drive.Encode(), expected.Encode());

    EXPECT_EQ(choose("7", Box(Text::ConfirmDriveAddress, ui::Answer::Yes)), DBM_SAVED);
    expected.scsiId = 7;
    EXPECT_EQ(drive.Encode(), expected.Encode());
}

} // namespace
} // namespace twdlgs3
