#include "platform/base/clock.h"
#include "platform/base/faults.h"
#include "twdlgs3/tests/record_dialog_test.h"

namespace twdlgs3 {
namespace {

using records::TapeLocation;
using records::TapeRecord;
using records::TapeSet;
using testing::ElementsAre;

enum { kPool = 486, kSet = 487, kStatus = 485, kLocation = 472, kOffSite = 489, kSent = 482 };
enum { kWrittenDate = 540, kWrittenTime = 541 };

class TapeDialog : public RecordDialogTest {
protected:
    TapeDialog()
    {
        Store<records::PoolRecord>(
            {{.id = 1, .name = "SYSTEM"}, {.id = 2, .name = "WEEKLY"}, {.id = 3, .name = "DAILY"}});
        Store<records::LocationRecord>({{.id = 1, .locationName = "Vault"}, {.id = 2, .locationName = "Bank"}});
        tape.id = 7;
        tape.name = "WEEK1";
        tape.mediaId = 0x2F41A;
        tape.serialNumber = std::string(32, '9');
        tape.protocolByte = 0x13;
        tape.mediaType = 51;
        tape.lastWritten = {{1996, 3, 1}, {21, 30, 5, 77}};
        tape.current = {.headerAccesses = 2, .readErrors = 6, .seconds = 3725};
        tape.total = {.headerAccesses = 40, .readErrors = 60, .seconds = 360'000};
        tape.poolId = 2;
        tape.sent = {1996, 3, 4};
        tape.location = TapeLocation::OffSite;
        tape.offSiteLocationId = 1;
        expected = tape;
    }

    int Open(int mode, const Responder& operate)
    {
        return Call(DBMTAPEDLG, mode, DBM_TAPE, tape, operate, true, nullptr);
    }

    /// The edits and then OK must give that result and the expected record.
    void Edit(int result, const Responder& edit)
    {
        const auto editAndSave = [&](Dialog& sheet) {
            edit(sheet);
            sheet.Click(kOk);
        };
        EXPECT_EQ(Open(DBM_EDIT, editAndSave), result);
        EXPECT_EQ(tape.Encode(), expected.Encode());
    }

    TapeRecord tape = WithUnnamedBytes<TapeRecord>();
    TapeRecord expected;
};

TEST_F(TapeDialog, ViewModeShowsEveryPage)
{
    Open(DBM_VIEW, [](Dialog& sheet) {
        EXPECT_THAT(sheet.Items(kTabs), ElementsAre("Information", "Sessions", "Current", "Total", "Errors"));
        const std::map<int, QString> shown = {
            {503, "2F41A"},
            {531, QString(32, '9')},
            {506, TWGETSTRING(3338)},
            {538, TWGETSTRING(9492)},
            {536, "WEEKLY"},
            {537, "Scratch set"},
            {535, "Normal"},
            {522, "Off site"},
            {539, "Vault"},
            {532, "1996-03-04"},
            {533, "1996-03-01"},
            {534, "21:30:05"},
            {526, "6"},
            {530, "01:02:05"},
            {519, "60"},
            {520, "100:00:00"},
            {513, "42"},
        };
        const QSize size = sheet.Widget()->size();
        for (const QString& tab : sheet.Items(kTabs))
            sheet.Choose(kTabs, tab);
        for (const auto& [id, text] : shown)
            EXPECT_EQ(sheet.Text(id), text) << id;
        EXPECT_EQ(sheet.Widget()->size(), size);
        sheet.Click(kCancel);
    });
}

TEST_F(TapeDialog, WhatIsNotEditedStaysAsItIs)
{
    const auto justLook = [](Dialog& sheet) { sheet.Choose(kTabs, "Current"); };
    Edit(DBM_NOT_SAVED, justLook);

    tape.set = TapeSet{9};
    tape.location = TapeLocation{9};
    tape.sent = {1996, 2, 31};
    tape.lastWritten = {{96, 13, 1}, {25, 0, 0}};
    expected = tape;
    Edit(DBM_NOT_SAVED, justLook);

    base::FailNext("BtrieveGetNext", 2);
    Edit(DBM_NOT_SAVED, justLook);
    RemoveFile<records::PoolRecord>();
    RemoveFile<records::LocationRecord>();
    Edit(DBM_NOT_SAVED, justLook);
}

TEST_F(TapeDialog, EnteringTheSaveSetStampsTheTapeAlsoWhenCurrentWasViewed)
{
    expected.poolId = 3;
    expected.status = records::TapeStatus::Permanent;
    expected.set = TapeSet::Save;
    expected.lastWritten = records::Stamp::From(base::Now());
    expected.location = TapeLocation::OnSite;
    expected.offSiteLocationId = 0;
    expected.sent = {};
    Edit(DBM_SAVED, [](Dialog& sheet) {
        EXPECT_THAT(sheet.Items(kPool), ElementsAre("DAILY", "SYSTEM", "WEEKLY"));
        EXPECT_THAT(sheet.Items(kOffSite), ElementsAre("(none)", "Bank", "Vault"));
        sheet.Choose(kStatus, "Permanent");
        sheet.Click(kOk, BoxWith("WEEK1 is permanent or retired"));
        sheet.Choose(kPool, "SYSTEM");
        EXPECT_THAT(sheet.Items(kSet), ElementsAre("Save set"));
        sheet.Choose(kPool, "DAILY");
        EXPECT_THAT(sheet.Items(kSet), ElementsAre("Save set", "Scratch set"));
        sheet.Choose(kLocation, "On site");
        sheet.Choose(kOffSite, "(none)");
        sheet.Type(kSent, "1996-02-30");
        sheet.Click(kOk, BoxWith("year-month-day"));
        sheet.Type(kSent, "");
        sheet.Choose(kTabs, "Current");
    });
}

TEST_F(TapeDialog, TheStampCanBeEditedOnlyInASaveSet)
{
    expected.set = TapeSet::Save;
    expected.lastWritten = {{1997, 1, 2}, {21, 30, 5}};
    Edit(DBM_SAVED, [](Dialog& sheet) {
        sheet.Choose(kTabs, "Current");
        sheet.Type(kWrittenDate, "1997-01-02");
        sheet.Click(kOk, Box(Text::ScratchStampIsFixed));
        sheet.Click(kCancel, Box(Text::DiscardChanges, ui::Answer::No));
        sheet.Choose(kTabs, "Information");
        sheet.Choose(kSet, "Save set");
    });

    tape.lastWritten.time.hundredths = 77;
    expected.lastWritten.time = {8, 15, 0, 77};
    Edit(DBM_SAVED, [](Dialog& sheet) {
        sheet.Choose(kTabs, "Current");
        sheet.Type(kWrittenTime, "08:15");
    });
}

TEST_F(TapeDialog, TheLastWrittenStampHasBothHalvesOrNeither)
{
    tape.set = expected.set = TapeSet::Save;
    expected.lastWritten = {};
    Edit(DBM_SAVED, [&](Dialog& sheet) {
        sheet.Choose(kTabs, "Current");
        const std::pair<int, QString> halves[] = {{kWrittenDate, sheet.Text(kWrittenDate)},
                                                  {kWrittenTime, sheet.Text(kWrittenTime)}};
        for (const auto& [half, shown] : halves) {
            sheet.Type(half, "");
            sheet.Click(kOk, Box(Text::HalfAStamp));
            EXPECT_TRUE(sheet.HasFocus(half));
            sheet.Choose(kTabs, "Total", Box(Text::HalfAStamp));
            sheet.Type(half, shown);
        }
        sheet.Type(kWrittenDate, "");
        sheet.Type(kWrittenTime, "");
    });
}

TEST_F(TapeDialog, AnErasedTapeKeepsItsStatusAndLocationButLosesWhatIsGone)
{
    tape.erased = {1996, 4, 2};
    tape.poolId = tape.offSiteLocationId = 99;
    Open(DBM_VIEW, [](Dialog& sheet) {
        EXPECT_EQ(sheet.Text(535) + sheet.Text(522) + sheet.Text(536) + sheet.Text(539), "ErasedErased(none)");
        sheet.Click(kCancel);
    });

    expected = tape;
    expected.poolId = 3;
    expected.offSiteLocationId = 0;
    Edit(DBM_SAVED, [](Dialog& sheet) {
        sheet.Choose(kStatus, "Retired");
        sheet.Choose(kLocation, "On site");
    });
}

TEST_F(TapeDialog, EditsOutliveActingOnASessionUntilTheyAreSavedOrDiscarded)
{
    Store<records::SessionRecord>({{.tapeId = tape.id, .number = 1}});
    const auto call = [&](bool reload, int button, const Responder& edit) {
        const auto operate = [&](Dialog& sheet) {
            edit(sheet);
            sheet.Choose(kTabs, "Sessions");
            sheet.Click(button);
        };
        return Call(DBMTAPEDLG, DBM_EDIT, DBM_TAPE, tape, operate, reload, nullptr);
    };
    const auto nothing = [](Dialog&) {};
    const auto editAndAct = [&] {
        const int result = call(true, kAct, [](Dialog& sheet) {
            sheet.Choose(kSet, "Save set");
            sheet.Choose(kOffSite, "Bank");
            sheet.Choose(kTabs, "Current");
            sheet.Type(kWrittenDate, "1997-01-02");
        });
        EXPECT_EQ(result, DBM_ACT_ON_SESSION);
        EXPECT_EQ(tape.Encode(), expected.Encode());
    };

    editAndAct();
    EXPECT_EQ(call(false, kCancel, nothing), DBM_NOT_SAVED);
    EXPECT_EQ(call(false, kOk, nothing), DBM_NOT_SAVED);

    editAndAct();
    const auto takeBack = [](Dialog& sheet) {
        sheet.Choose(kTabs, "Information");
        sheet.Choose(kSet, "Scratch set");
        sheet.Choose(kOffSite, "Vault");
    };
    EXPECT_EQ(call(false, kOk, takeBack), DBM_NOT_SAVED);

    editAndAct();
    EXPECT_EQ(call(false, kAct, nothing), DBM_ACT_ON_SESSION);
    // What the caller changed while it acted counts too.
    expected.location = tape.location = TapeLocation::OnSite;
    expected.current.readErrors = ++tape.current.readErrors;
    EXPECT_EQ(call(false, kOk, nothing), DBM_SAVED);
    expected.set = TapeSet::Save;
    expected.offSiteLocationId = 2;
    expected.lastWritten = {{1997, 1, 2}, {21, 30, 5}};
    EXPECT_EQ(tape.Encode(), expected.Encode());
}

} // namespace
} // namespace twdlgs3
