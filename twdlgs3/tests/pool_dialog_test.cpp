/*
 * Exercises the tape pool sheet of DBMTPPOOLDLG and the serial number rules it applies. The
 * Information page edits the pool record, while the Media page moves tapes from a chosen pool on
 * the left into the edited pool on the right. Moves stay pending until OK or a change of the left
 * pool asks whether to save them, and they are written to the tape file apart from the pool
 * record. The tests therefore check three things: the return code, the pool buffer and the tape
 * file. Faults are injected once the lists are filled, so that they strike the write and not the
 * loading.
 */
#include "platform/base/clock.h"
#include "platform/base/faults.h"
#include "platform/base/format.h"
#include "testing/core/full_disk.h"
#include "testing/operator/pasted_names.h"
#include "twdlgs3/database/db_file.h"
#include "twdlgs3/pool/pool_rules.h"
#include "twdlgs3/tests/column_lists.h"
#include "twdlgs3/tests/record_dialog_test.h"

namespace twdlgs3 {
namespace {

using records::PoolRecord;
using records::TapeRecord;
using records::TapeSet;
using testing::ElementsAre;
using testing::IsEmpty;
using ui::Answer;

enum { kName = 740, kMinimumSave = 741, kRetention = 742, kBase = 746, kRange = 747, kNext = 748 };
// Left lists belong to the pool chosen in kFrom, right lists to the pool being edited. The last
// three ids count on from 820, up to 823 for kRightSave.
enum { kFrom = 807, kToScratch = 813, kToSave = 814, kLeftScratch = 820, kLeftSave, kRightScratch, kRightSave };

// Serial numbers are texts, so leading zeros and faulty input can be put into a record as they
// are.
PoolRecord Serials(const char* base, const char* range, const char* next = "")
{
    return {.serialBase = base, .nextSerial = next, .serialRange = range};
}

TEST(PoolRules, APoolOwnsItsBaseButNotItsEnd)
{
    // Base 10 with range 5 owns 10 to 14, so 15 is already outside. Leading zeros do not count,
    // and an empty base acts as 0, which makes 14 the last number of a range of 15.
    EXPECT_TRUE(HasValidSerials(Serials("10", "5", "010")) && HasValidSerials(Serials("", "15", "14")));
    for (const PoolRecord& wrong : {Serials("10", "5", "9"), Serials("10", "5", "15"), Serials("1x", "5", "2"),
                                    Serials("1", "5", "2x"), Serials("1", "-5", "1")})
        EXPECT_FALSE(HasValidSerials(wrong)) << wrong.serialBase << ' ' << wrong.nextSerial;

    // Owns 100 to 149. A range of 10 from 90 ends at 99 and stays clear, from 91 it reaches 100
    // and overlaps; 149 touches the last number and 150 is free.
    const PoolRecord others[] = {{.name = "OTHER", .serialBase = "100", .serialRange = "50"}};
    for (const char* base : {"90", "150"})
        EXPECT_FALSE(SerialsOverlap(Serials(base, "10"), others)) << base;
    for (const char* base : {"91", "100", "149"})
        EXPECT_TRUE(SerialsOverlap(Serials(base, "10"), others)) << base;
    // A pool does not overlap itself, or an existing pool could not be edited once it is in the
    // file.
    EXPECT_FALSE(SerialsOverlap(others[0], others));
    EXPECT_EQ(ProposeSerialBase({}), "100001");
}

class PoolDialog : public RecordDialogTest {
protected:
    PoolDialog()
    {
        pool.id = 3;
        pool.name = "WEEKLY";
        pool.retentionDays = 7;
        pool.serialBase = pool.nextSerial = "100001";
        // 100000 with many leading zeros, far longer than the range a new pool gets. A save that
        // edits something else must leave this text as it is.
        pool.serialRange = "0000000000000100000";
        // WEEKLY owns 100001 to 200000 and DAILY 200001 to 300000, so 300001 is the next free
        // base.
        Store<PoolRecord>({{.id = 1, .name = "SYSTEM"},
                           {.id = 2, .name = "DAILY", .serialBase = "200001", .serialRange = "100000"},
                           pool});
        // The serial numbers of MON and FRI run against their order in the file, which lets a test
        // tell the two sortings apart. The erased GONE must not appear in a list, and KEEP is
        // permanent. Tests address these records by index, so their order matters.
        Store<TapeRecord>({
            {.id = 1, .name = "MON", .serialNumber = "200002", .poolId = 2},
            {.id = 2, .name = "FRI", .serialNumber = "200001", .poolId = 2},
            {.id = 3, .name = "KEEP", .poolId = 2, .status = records::TapeStatus::Permanent, .set = TapeSet::Save},
            {.id = 4, .name = "GONE", .erased = {1996, 4, 2}, .poolId = 2},
            {.id = 5, .name = "WEEK1", .sequence = 1, .mediaId = 0x2F41, .serialNumber = "100001", .poolId = 3},
        });
    }

    // The buffer goes back into `pool`, so a later call in the same test starts from what this one
    // returned.
    int Open(int mode, const Responder& operate) { return Call(DBMTPPOOLDLG, mode, DBM_TAPE_POOL, pool, operate); }

    // Opens the Media page with `from` as the left pool before `operate` runs. Faults set inside
    // `operate` thus come after this loading.
    int EditMedia(const char* from, const Responder& operate)
    {
        return Open(DBM_EDIT, [&](Dialog& sheet) {
            sheet.Choose(kTabs, "Media");
            sheet.Choose(kFrom, from);
            operate(sheet);
        });
    }

    static QStringList Names(Dialog& sheet, int list) { return ColumnOf(sheet, 0, list); }

    // Makes a move pending and writes nothing. The tape goes to the right pool, and `button`
    // decides which of its sets it enters.
    static void Move(Dialog& sheet, int list, const char* tape, int button)
    {
        sheet.Choose(list, tape);
        sheet.Click(button);
    }

    // Applies to a tape what a move into the save set writes. The stamp belongs to that set alone:
    // a tape moved to scratch gets the new pool and no date.
    void EnterSaveSet(TapeRecord& tape) const
    {
        tape.poolId = pool.id;
        tape.set = TapeSet::Save;
        tape.lastWritten = records::Stamp::From(base::Now());
    }

    PoolRecord pool = WithUnnamedBytes<PoolRecord>();
};

TEST_F(PoolDialog, ANewPoolFollowsTheGreatestBaseAndMustBeValid)
{
    // Replaces the pool from the constructor, since a new one starts without id, name and serials.
    PoolRecord expected = pool = WithUnnamedBytes<PoolRecord>();
    const int result = Open(DBM_NEW, [](Dialog& sheet) {
        // There is no Media page until the pool exists.
        EXPECT_THAT(sheet.Items(kTabs), ElementsAre("Information"));
        EXPECT_EQ(sheet.Text(kBase), "300001");
        sheet.Click(kOk, Box(Text::PoolNameMissing));
        sheet.Type(kName, "A*");
        sheet.Click(kOk,
                    twtest::Box(base::FormatText(TWGETSTRING(Text::InvalidPoolName), QString("the character “*”"))));
        sheet.Type(kName, "DAILY");
        sheet.Click(kOk, Box(Text::PoolExists));
        // 13 characters, of which 12 are kept.
        sheet.Type(kName, "TWELVE_CHARS_");
        // Retention and minimum save are both still 0. A minimum save of 4 is enough to get past
        // this check.
        sheet.Click(kOk, Box(Text::PoolRetainsNothing));
        sheet.Type(kMinimumSave, "4");
        // The next serial number still is 300001, which now lies below the base. Answering No
        // returns to the sheet; Yes would close it and drop the edits.
        sheet.Type(kBase, "300002");
        sheet.Click(kOk, Box(Text::InvalidSerials, Answer::No));
        // The next number is within the range again, but 300000 is the last one DAILY owns.
        sheet.Type(kBase, "300000");
        sheet.Click(kOk, Box(Text::SerialsOverlap, Answer::No));
        sheet.Type(kBase, "300001");
        // No message is expected for the open that fails, and OK is clicked a second time to store
        // the pool.
        base::FailNext("BtrieveOpen", 12);
        sheet.Click(kOk);
        sheet.Click(kOk);
    });
    EXPECT_EQ(result, DBM_SAVED);
    expected.name = "TWELVE_CHARS";
    expected.minimumSave = 4;
    expected.serialBase = expected.nextSerial = "300001";
    expected.serialRange = "0000100000";
    EXPECT_EQ(pool.Encode(), expected.Encode());
}

TEST_F(PoolDialog, ANewPoolGetsTheNameAsShownOrNone)
{
    for (const twtest::PastedName& name : twtest::PastedNames(12)) {
        SCOPED_TRACE(name.what);
        // Set anew for each case, because the setting is global and decides how the pasted name is
        // treated.
        base::SetDoubleByteSystem(name.doubleByte);
        // The previous case may have stored a name; a refused one must leave the name empty.
        pool = WithUnnamedBytes<PoolRecord>();
        const int result = Open(DBM_NEW, [&](Dialog& sheet) {
            sheet.Paste(kName, name.pasted);
            // Without it the sheet would stop at PoolRetainsNothing, and the name would not be
            // what decides.
            sheet.Type(kMinimumSave, "4");
            if (name.stored) {
                EXPECT_EQ(sheet.Text(kName), base::ToQString(*name.stored));
                return sheet.Click(kOk);
            }
            sheet.Click(kOk, twtest::Box(base::FormatText(TWGETSTRING(Text::InvalidPoolName), name.refused)));
            EXPECT_TRUE(sheet.HasFocus(kName));
            sheet.Click(kCancel, Box(Text::DiscardChanges, Answer::Yes));
        });
        EXPECT_EQ(result, name.stored ? DBM_SAVED : DBM_NOT_SAVED);
        EXPECT_EQ(pool.name, name.stored.value_or(""));
    }
}

TEST_F(PoolDialog, OnlyValidEditsReachTheRecordAndLongSerialsSurviveThem)
{
    PoolRecord expected = pool;
    // Unlike the node sheet, an unedited pool counts as not saved.
    EXPECT_EQ(Open(DBM_EDIT, [](Dialog& sheet) { sheet.Click(kOk); }), DBM_NOT_SAVED);
    const auto drop = [](Dialog& sheet) {
        sheet.Type(kRetention, "30");
        // 1 lies below the base 100001. With the answer Yes the valid retention of 30 is dropped
        // along with it: edits are stored together or not at all.
        sheet.Type(kNext, "1");
        sheet.Click(kOk, Box(Text::InvalidSerials, Answer::Yes));
    };
    EXPECT_EQ(Open(DBM_EDIT, drop), DBM_NOT_SAVED);
    EXPECT_EQ(pool.Encode(), expected.Encode());

    const auto retain = [](Dialog& sheet) {
        sheet.Type(kRetention, "30");
        sheet.Click(kOk);
    };
    EXPECT_EQ(Open(DBM_EDIT, retain), DBM_SAVED);
    expected.retentionDays = 30;
    EXPECT_EQ(pool.Encode(), expected.Encode());

    pool.setName = "ROTATE";
    Open(DBM_EDIT, [](Dialog& sheet) {
        // A pool with a set name does not show its own retention.
        EXPECT_TRUE(sheet.IsVisible(kRange) && !sheet.IsVisible(kRetention));
        sheet.Click(kOk);
    });
}

TEST_F(PoolDialog, AnEmptyRetentionOrMinimumSaveIsRefusedAndATypedZeroIsNot)
{
    PoolRecord expected = pool;
    const int result = Open(DBM_EDIT, [](Dialog& sheet) {
        for (const auto& [field, label] :
             {std::pair(kRetention, "Retention"), std::pair(kMinimumSave, "Minimum Save")}) {
            sheet.Type(field, "");
            sheet.Click(kOk, twtest::Box(QString("“%1” is empty. Enter a whole number from 0 to 999.").arg(label)));
            EXPECT_TRUE(sheet.HasFocus(field)) << label;
            // Fills the field again, so that the next turn meets the empty minimum save and not
            // this one.
            sheet.Type(field, "4");
        }
        // Zero is accepted because the minimum save is 4 by now; an empty field is refused where a
        // typed 0 is not.
        sheet.Type(kRetention, "0");
        sheet.Click(kOk);
    });
    EXPECT_EQ(result, DBM_SAVED);
    expected.retentionDays = 0;
    expected.minimumSave = 4;
    EXPECT_EQ(pool.Encode(), expected.Encode());
}

TEST_F(PoolDialog, APoolFileThatIsGoneIsNamedWhenTheSerialsCannotBeChecked)
{
    const int result = Open(DBM_EDIT, [this](Dialog& sheet) {
        sheet.Type(kRetention, "30");
        // The overlap check needs the other pools, so without the file the serials cannot be
        // confirmed. No keeps the sheet open and Yes closes it unsaved.
        RemoveFile<PoolRecord>();
        sheet.Click(kOk, BoxWith("FS1/SYS:TARNWELL\\DATABASE\\TWTPPOOL.DB could not be read", Answer::No));
        EXPECT_TRUE(sheet.IsOpen());
        sheet.Click(kOk, BoxWith("TWTPPOOL.DB", Answer::Yes));
    });
    EXPECT_EQ(result, DBM_NOT_SAVED);
}

TEST_F(PoolDialog, AnotherPoolsScratchTapesMoveIntoTheSaveSet)
{
    std::vector<TapeRecord> expected = Load<TapeRecord>();
    const int result = EditMedia("DAILY", [](Dialog& sheet) {
        EXPECT_THAT(Names(sheet, kLeftScratch), ElementsAre("MON", "FRI"));
        sheet.Click("Serial Numbers");
        // Sorted by serial number FRI comes first; by name view the list follows the file, with
        // MON first.
        EXPECT_THAT(sheet.Items(kLeftScratch), ElementsAre("200001", "200002"));
        sheet.Click("Names");
        EXPECT_THAT(sheet.Items(kRightScratch), ElementsAre("WEEK1\t2F41\t1"));

        sheet.Choose(kLeftScratch, "FRI");
        // Row -1 selects all rows, so one click moves both tapes, and they keep the order of the
        // list.
        ListOf(sheet, kLeftScratch).SetRowSel(true, -1);
        sheet.Click(kToSave);
        EXPECT_THAT(Names(sheet, kRightSave), ElementsAre("MON", "FRI"));
        Move(sheet, kLeftSave, "KEEP", kToScratch);
        // The permanent KEEP may not enter the scratch set. It is refused after the question,
        // while the other two moves go ahead, hence DBM_TAPES_MOVED.
        sheet.Click(kOk, BoxWith("from the pool DAILY to the pool WEEKLY", Answer::Yes), BoxWith("KEEP is permanent"));
    });
    EXPECT_EQ(result, DBM_TAPES_MOVED);
    // The first two records are MON and FRI; KEEP must be found unchanged.
    for (TapeRecord& moved : std::span(expected).first(2))
        EnterSaveSet(moved);
    EXPECT_EQ(Load<TapeRecord>(), expected);
}

TEST_F(PoolDialog, WithinOnePoolBothSidesChangeAlikeUntilTheMoveIsUndone)
{
    const int result = EditMedia("WEEKLY", [](Dialog& sheet) {
        // WEEK1 is in the scratch set already, so this changes nothing. The tape remains selected,
        // and the next click moves it.
        Move(sheet, kLeftScratch, "WEEK1", kToScratch);
        sheet.Click(kToSave);
        // Left and right show the same pool here, so a move must appear on both sides.
        for (const int list : {kLeftScratch, kRightScratch})
            EXPECT_THAT(Names(sheet, list), IsEmpty());
        for (const int list : {kLeftSave, kRightSave})
            EXPECT_THAT(Names(sheet, list), ElementsAre("WEEK1"));

        // The answer No throws the pending moves away, which is why WEEK1 is back in the scratch
        // list below and nothing is left for OK to save.
        sheet.Choose(kFrom, "DAILY", BoxWith("save these moves", Answer::No));
        Move(sheet, kLeftScratch, "MON", kToScratch);
        sheet.Choose(kFrom, "SYSTEM", BoxWith("save these moves", Answer::No));
        EXPECT_THAT(Names(sheet, kRightScratch), ElementsAre("WEEK1"));
        EXPECT_THAT(Names(sheet, kRightSave), IsEmpty());
        sheet.Click(kOk);
    });
    EXPECT_EQ(result, DBM_NOT_SAVED);
}

TEST_F(PoolDialog, OnlyAWriteThatSucceedsCountsAndCancelDoesNotTakeItBack)
{
    const auto failing = [](Dialog& sheet) {
        Move(sheet, kLeftScratch, "MON", kToScratch);
        // The sheet must not show MON on the right after the failed write, nor report a move to
        // the caller.
        base::FailNext("BtrieveUpdate", 2);
        sheet.Choose(kFrom, "SYSTEM", BoxWith("save these moves", Answer::Yes), BoxWith("1 of the media could not"));
        EXPECT_THAT(Names(sheet, kRightScratch), ElementsAre("WEEK1"));
        sheet.Click(kOk);
    };
    EXPECT_EQ(EditMedia("DAILY", failing), DBM_NOT_SAVED);

    const auto succeeding = [](Dialog& sheet) {
        Move(sheet, kLeftScratch, "MON", kToScratch);
        sheet.Choose(kFrom, "SYSTEM", BoxWith("save these moves", Answer::Yes));
        EXPECT_THAT(Names(sheet, kRightScratch), ElementsAre("WEEK1", "MON"));
        // The move was written when the left pool changed, so Cancel cannot undo it and the result
        // still has to tell the caller.
        sheet.Click(kCancel);
    };
    EXPECT_EQ(EditMedia("DAILY", succeeding), DBM_TAPES_MOVED);
    EXPECT_EQ(Load<TapeRecord>()[0].poolId, 3);
    EXPECT_FALSE(Load<TapeRecord>()[0].lastWritten.date.IsSet());
}

TEST_F(PoolDialog, MovesThatAFullDiskRefusesAreReportedAsSuch)
{
    const std::vector<TapeRecord> before = Load<TapeRecord>();
    const int result = EditMedia("DAILY", [](Dialog& sheet) {
        Move(sheet, kLeftScratch, "MON", kToScratch);
        // Lasts until the lambda ends, so it covers the write and the final OK. A full disk gets a
        // message of its own, different from that for other failures.
        const twtest::FullDisk full;
        sheet.Choose(kFrom, "SYSTEM", BoxWith("save these moves", Answer::Yes),
                     BoxWith("1 of the media could not be moved, because the database files could not be written"));
        sheet.Click(kOk);
    });
    EXPECT_EQ(result, DBM_NOT_SAVED);
    EXPECT_EQ(Load<TapeRecord>(), before);
}

TEST_F(PoolDialog, WhicheverWriteFailsItIsReportedAndEachTapeIsOldOrNew)
{
    const std::vector<TapeRecord> before = Load<TapeRecord>();
    // In the order in which they are written.
    const std::size_t movedTapes[] = {0, 1, 2};
    const auto moveAll = [&](const char* call, int skip, const char* report) {
        // Store adds to an existing file. Removing it first gives each run the same tapes under
        // the same ids.
        RemoveFile<TapeRecord>();
        Store(before);
        return EditMedia("DAILY", [&](Dialog& sheet) {
            Move(sheet, kLeftScratch, "MON", kToSave);
            Move(sheet, kLeftScratch, "FRI", kToSave);
            // KEEP is in a save set already and enters another one, so its being permanent is no
            // obstacle.
            Move(sheet, kLeftSave, "KEEP", kToSave);
            // `skip` calls succeed before the one that fails. Set earlier, the count would also be
            // used up by loading the lists.
            base::FailNext(call, 2, skip);
            sheet.Click(kOk, BoxWith("save these moves", Answer::Yes), BoxWith(report));
        });
    };

    // Without the file open none of the three can be written.
    EXPECT_EQ(moveAll("BtrieveOpen", 0, "3 of the media could not"), DBM_NOT_SAVED);
    EXPECT_EQ(Load<TapeRecord>(), before);

    for (const char* call : {"BtrieveGetEqual", "BtrieveUpdate"}) {
        // One read and one update are made per tape, so skipping `failing` calls hits the tape
        // with that index. With 1, FRI keeps its old record while MON and KEEP are moved.
        for (const std::size_t failing : movedTapes) {
            SCOPED_TRACE(call + std::to_string(failing));
            EXPECT_EQ(moveAll(call, static_cast<int>(failing), "1 of the media could not"), DBM_TAPES_MOVED);
            std::vector<TapeRecord> expected = before;
            for (const std::size_t tape : movedTapes) {
                if (tape != failing)
                    EnterSaveSet(expected[tape]);
            }
            EXPECT_EQ(Load<TapeRecord>(), expected);
        }
    }
}

TEST_F(PoolDialog, AMoveOfATapeThatAnotherProgramHasPutElsewhereIsRefusedAndTheOthersAreKept)
{
    const std::vector<TapeRecord> before = Load<TapeRecord>();
    // Another program puts the tape into another pool or set after the list has shown it, or while the move is
    // written.
    const auto elsewhere = [](std::uint32_t id, std::uint32_t poolId, TapeSet set) {
        // Writes past the sheet, straight to the file, as another program would.
        DbFile<TapeRecord> tapes(OpenMode::Update);
        TapeRecord tape = tapes.FindById(id).value();
        tape.poolId = poolId;
        tape.set = set;
        ASSERT_EQ(tapes.Update(tape), recapi::Status::Ok);
    };
    const struct {
        const char* meanwhile;
        std::function<void()> change;
        TapeRecord theirs;
    } races[] = {
        {"another pool", [&] { elsewhere(1, 1, TapeSet::Save); }, {.poolId = 1, .set = TapeSet::Save}},
        {"another set", [&] { elsewhere(1, 2, TapeSet::Save); }, {.poolId = 2, .set = TapeSet::Save}},
        {"during the write", [] { base::FailNext("BtrieveUpdate", int(recapi::Status::Conflict)); }, {.poolId = 2}},
    };
    for (const auto& race : races) {
        SCOPED_TRACE(race.meanwhile);
        RemoveFile<TapeRecord>();
        Store(before);
        const int result = EditMedia("DAILY", [&](Dialog& sheet) {
            Move(sheet, kLeftScratch, "MON", kToScratch);
            Move(sheet, kLeftScratch, "FRI", kToScratch);
            // Must come after the lists have been read and before OK; otherwise the sheet would
            // already show the tape in its new place.
            race.change();
            sheet.Click(kOk, BoxWith("save these moves", Answer::Yes),
                        twtest::Box("Another program has changed the medium MON since the list showed it, so its move "
                                    "was not stored. Open the pool again to see where the medium is now."));
        });
        EXPECT_EQ(result, DBM_TAPES_MOVED);
        std::vector<TapeRecord> expected = before;
        // MON stays where the other program put it. FRI moves to the scratch set regardless, so it
        // gets the pool but no stamp.
        expected[0].poolId = race.theirs.poolId;
        expected[0].set = race.theirs.set;
        expected[1].poolId = pool.id;
        EXPECT_EQ(Load<TapeRecord>(), expected);
    }
}

TEST_F(PoolDialog, TheSystemPoolTakesTapesOnlyIntoItsSaveSet)
{
    pool = Load<PoolRecord>()[0];
    const int result = EditMedia("DAILY", [](Dialog& sheet) {
        // The system pool has no serial range to edit, and its scratch set accepts no tapes.
        EXPECT_FALSE(sheet.IsEnabled(kBase) || sheet.IsEnabled(kToScratch));
        Move(sheet, kLeftSave, "KEEP", kToSave);
        sheet.Click(kOk, BoxWith("save these moves", Answer::Yes));
    });
    EXPECT_EQ(result, DBM_TAPES_MOVED);
}

TEST_F(PoolDialog, NothingMovesInViewModeOrWithoutTheLists)
{
    Open(DBM_VIEW, [](Dialog& sheet) {
        sheet.Choose(kTabs, "Media");
        EXPECT_THAT(Names(sheet, kRightScratch), ElementsAre("WEEK1"));
        EXPECT_FALSE(sheet.IsEnabled(kFrom) || sheet.IsVisible(kToSave));
        sheet.Click("Serial Numbers");
        sheet.Click(kCancel);
    });

    // The first two lists are created and the third, the right scratch list, fails. Moving is then
    // disabled, and sorting and OK have to cope with the missing list.
    base::FailNext("CreateColList", 1, 2);
    Open(DBM_EDIT, [](Dialog& sheet) {
        sheet.Choose(kTabs, "Media", twtest::Box("Create Right ScratchList Fail."));
        EXPECT_FALSE(sheet.IsEnabled(kToSave));
        sheet.Click("Names");
        sheet.Click(kOk);
    });
}

} // namespace
} // namespace twdlgs3
