/*
 * Runs the configuration dialog with scripted operators and compares the record it leaves with an
 * expected one. The fixture starts `config` and `expected` equal; a test then changes in
 * `expected` just what the dialog should have changed. Most comparisons use the encoded bytes, so
 * a stray write to another field fails too. Which pages a script visits matters, because showing
 * an editable Client Tracker page is enough to have the networks rearranged on saving.
 */
#include "common/records/config_record.h"
#include "platform/base/format.h"
#include "twdlgs3/tests/record_dialog_test.h"

namespace twdlgs3 {
namespace {

using records::ConfigRecord;
using testing::ElementsAre;

enum { kPruneAge = 160, kPruneUnit = 161, kPruneStart = 162, kPurgeAge = 164, kPurgeUnit = 166, kPurgeOn = 167 };
enum { kIncluded = 192, kAdd = 193, kDelete = 194, kEntry = 172, kExcludeAdd = 196, kExcludeEntry = 173 };
enum { kBackupBuffers = 900, kCopyBuffers = 901, kAutoRepair = 905, kThrottle = 907 };

class ConfigDialog : public RecordDialogTest {
protected:
    ConfigDialog()
    {
        config.prune = {.enabled = true, .start = {2, 30}, .unit = records::AgeUnit::Weeks, .age = 300};
        // Unit 9 is none of the units on offer: the dialog shows it as an empty text, and it must
        // survive a save that does not choose another.
        config.purge = {.start = {3}, .unit = records::AgeUnit(9), .age = 12};
        // The two networks sit apart and out of order, so a test can tell whether the list was
        // sorted and packed or left alone.
        config.includedNetworks[40] = "BEEF0001";
        config.includedNetworks[99] = "0000????";
        config.backupBuffers = 400;
        config.copyBuffers = 200;
        config.maintenanceHour = 4;
        // The copy comes last, so that it has every value set above. A test that changes `config`
        // before opening has to copy again.
        expected = config;
    }

    int Open(const Responder& operate, int mode = DBM_EDIT)
    {
        return Call(DBMCONFIGDLG, mode, DBM_CONFIGURATION, config, operate, "FS1");
    }

    ConfigRecord config = WithUnnamedBytes<ConfigRecord>();
    ConfigRecord expected;
};

// Only the Database page is shown, so the networks must stay in slots 40 and 99.
TEST_F(ConfigDialog, DatabasePageSavesAloneAndMendsAnAgeOutOfRange)
{
    const int result = Open([](Dialog& sheet) {
        EXPECT_THAT(sheet.Items(kTabs), ElementsAre("Database", "Client Tracker", "Options"));
        EXPECT_EQ(sheet.Text(kPruneAge) + " " + sheet.Text(kPruneUnit), "300 Weeks");
        EXPECT_EQ(sheet.Text(kPurgeUnit), "");
        sheet.Click(kPurgeOn);
        sheet.Type(kPurgeAge, "0");
        sheet.Choose(kPruneUnit, "Months");
        sheet.Type(kPruneStart, "25:00");
        // The refused time keeps the sheet open, which is why the script can go on and type a
        // valid one.
        sheet.Click(kOk, BoxWith("24-hour clock"));
        sheet.Type(kPruneStart, "23:15");
        sheet.Click(kOk);
    });
    expected.purge.enabled = true;
    // An age of 0 is raised to 1 without a message, whereas the next test shows that one above the
    // range is refused. The purge unit stays 9 here.
    expected.purge.age = 1;
    expected.prune.unit = records::AgeUnit::Months;
    expected.prune.start = {23, 15};
    EXPECT_EQ(result, DBM_SAVED);
    EXPECT_EQ(config.Encode(), expected.Encode());
}

TEST_F(ConfigDialog, AnAgeAboveItsRangeAndAClearedTimeAreRefusedByTheirGroupAndField)
{
    enum { kPurgeStart = 165, kTrackingStart = 168, kTrackingEnd = 169, kMergeStart = 908, kMergeEnd = 909 };
    const QString wantedAge = " Enter a whole number from 1 to 32767.";
    const QString wantedTime = " is empty. Enter the time on the 24-hour clock, such as 21:30:00.";
    // 32768 is one above the limit, and 99999999999 does not even fit in 32 bits; both must give
    // the same message. The group name is part of the text because several groups have fields with
    // the same label.
    const struct {
        const char* page;
        int field;
        const char* typed;
        QString refusal;
    } cases[] = {
        {"Database", kPruneAge, "99999999999", "“Older Than” in “Auto Prune Jobs” is too large." + wantedAge},
        {"Database", kPurgeAge, "32768", "“Older Than” in “Auto Purge Jobs” is too large." + wantedAge},
        {"Database", kPurgeAge, "", "“Older Than” in “Auto Purge Jobs” is empty." + wantedAge},
        {"Database", kPruneStart, "", "“Start Time” in “Auto Prune Jobs”" + wantedTime},
        {"Database", kPurgeStart, "", "“Start Time” in “Auto Purge Jobs”" + wantedTime},
        {"Client Tracker", kTrackingStart, "", "“Start Time” in “Tracking”" + wantedTime},
        {"Client Tracker", kTrackingEnd, "", "“End Time” in “Tracking”" + wantedTime},
        {"Options", kMergeStart, "", "“Start Time” in “Merge”" + wantedTime},
        {"Options", kMergeEnd, "", "“End Time” in “Merge”" + wantedTime},
    };
    const int result = Open([&](Dialog& sheet) {
        for (const auto& wrong : cases) {
            SCOPED_TRACE(wrong.refusal.toStdString());
            sheet.Choose(kTabs, wrong.page);
            // The text shown at first is typed back at the end of each round, so that the next
            // case meets only its own error.
            const QString shown = sheet.Text(wrong.field);
            sheet.Type(wrong.field, wrong.typed);
            sheet.Click(kOk, twtest::Box(wrong.refusal));
            // OK may be pressed with any page in front, but the refusal has to put the focus on
            // the field at fault.
            EXPECT_TRUE(sheet.HasFocus(wrong.field));
            // Nor can the page be left; an empty number is refused at OK alone, wherever its page is.
            if (*wrong.typed || wrong.field != kPurgeAge)
                sheet.Choose(kTabs, std::string_view(wrong.page) == "Options" ? "Database" : "Options",
                             twtest::Box(wrong.refusal));
            sheet.Type(wrong.field, shown);
        }
        sheet.Choose(kTabs, "Database");
        // The highest age allowed is accepted.
        sheet.Type(kPruneAge, "32767");
        sheet.Click(kOk);
    });
    expected.prune.age = 32767;
    // The loop visited the Client Tracker page, so saving sorts and packs the networks although
    // none was edited: slots 99 and 40 become 0 and 1.
    expected.includedNetworks = {"0000????", "BEEF0001"};
    EXPECT_EQ(result, DBM_SAVED);
    EXPECT_EQ(config.Encode(), expected.Encode());
}

TEST_F(ConfigDialog, NetworksAreCheckedSortedAndPacked)
{
    // Every excluded slot is filled, so the list has no room left. The numbers are padded to eight
    // digits and already ascend, so sorting leaves them as they are.
    for (std::size_t i = 0; i < config.excludedNetworks.size(); ++i)
        config.excludedNetworks[i] = base::Format("%08d", i);
    expected = config;
    Open([](Dialog& sheet) {
        sheet.Choose(kTabs, "Client Tracker");
        // One is too short and the other has letters that are not hexadecimal. The refused text
        // stays in the entry field, where it can be corrected.
        for (const char* wrong : {"12345", "1234XYZ0"}) {
            sheet.Type(kEntry, wrong);
            sheet.Click(kAdd, Box(Text::InvalidIpxAddress));
            EXPECT_EQ(sheet.Text(kEntry), wrong);
        }
        // The first is stored in upper case, the second is then a duplicate, and the third is
        // empty. All three clear the entry field, but only the first adds a line.
        for (const char* network : {"1234abcd", "1234ABCD", ""}) {
            sheet.Type(kEntry, network);
            sheet.Click(kAdd);
            EXPECT_EQ(sheet.Text(kEntry), "");
        }
        EXPECT_THAT(sheet.Items(kIncluded), ElementsAre("0000????", "1234ABCD", "BEEF0001"));
        sheet.Choose(kIncluded, "0000????");
        sheet.Click(kDelete);
        sheet.Type(kExcludeEntry, "FFFFFFFF");
        // With the list full, this adds nothing: `expected` keeps the excluded networks as they
        // were.
        sheet.Click(kExcludeAdd);
        // Answering No keeps the sheet and its edits, so the OK that follows still saves them.
        sheet.Click(kCancel, Box(Text::DiscardChanges, ui::Answer::No));
        sheet.Click(kOk);
    });
    expected.includedNetworks = {"1234ABCD", "BEEF0001"};
    EXPECT_EQ(config, expected);
}

TEST_F(ConfigDialog, ARefusalOfTheOptionsLeavesEveryPagesFieldsUnwritten)
{
    const int result = Open([](Dialog& sheet) {
        sheet.Type(kPruneAge, "7");
        sheet.Choose(kTabs, "Options");
        sheet.Type(kCopyBuffers, "50");
        sheet.Click(kOk, Box(Text::CopyBuffersOutOfRange));
        // The earlier wrong values are left in place, so each new box also shows the order of the
        // checks: throttle before backup buffers, and those before copy buffers.
        sheet.Type(kBackupBuffers, "2001");
        sheet.Click(kOk, Box(Text::BackupBuffersOutOfRange));
        sheet.Type(kThrottle, "11");
        sheet.Click(kOk, Box(Text::ThrottleOutOfRange));
        sheet.Click(kCancel, Box(Text::DiscardChanges, ui::Answer::Yes));
    });
    EXPECT_EQ(result, DBM_NOT_SAVED);
    // The prune age of 7 was valid, yet it must not reach the record, because a later page refused
    // the same save.
    EXPECT_EQ(config.Encode(), expected.Encode());

    Open([](Dialog& sheet) {
        sheet.Choose(kTabs, "Options");
        sheet.Type(kCopyBuffers, "150");
        sheet.Click(kAutoRepair);
        sheet.Click(kOk);
    });
    expected.copyBuffers = 150;
    expected.autoRepair = true;
    EXPECT_EQ(config.Encode(), expected.Encode());
}

TEST_F(ConfigDialog, RightsAndNotTheModeDecideWhatCanBeEdited)
{
    server.DenyRights({}, {62, 64, 65});
    Open(
        [](Dialog& sheet) {
            // The purge age takes input even in view mode, since the rights denied above do not
            // cover it. Cancel then closes without the question that an edited sheet asks in edit
            // mode.
            sheet.Type(kPurgeAge, "5");
            sheet.Click(kCancel);
        },
        DBM_VIEW);

    const int result = Open([](Dialog& sheet) {
        EXPECT_FALSE(sheet.IsEnabled(kPruneAge));
        sheet.Choose(kTabs, "Client Tracker");
        EXPECT_FALSE(sheet.IsEnabled(kAdd) || sheet.IsEnabled(171));
        sheet.Choose(kTabs, "Options");
        EXPECT_FALSE(sheet.IsEnabled(kThrottle));
        sheet.Click(kOk);
    });
    // OK reports a save even though nothing was changed.
    EXPECT_EQ(result, DBM_SAVED);
    // The Client Tracker page was shown but could not be edited, so the networks keep their slots,
    // unlike in the tests where it could.
    EXPECT_EQ(config.Encode(), expected.Encode());
}

} // namespace
} // namespace twdlgs3
