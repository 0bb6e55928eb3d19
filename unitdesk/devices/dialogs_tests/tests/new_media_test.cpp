/*
 * Tests how media are formatted, assigned and erased, and how their serials, names and expiry
 * dates are proposed and checked. The NewMedia tests work the dialogs in a server window and then
 * compare the request block, the database records or the list of request codes; an unchanged list
 * proves that a refusal sent nothing. Some tests also write to the database directly, to stand for
 * work done elsewhere. The Labelling tests call the plain functions beneath the dialogs without a
 * window.
 */
#include "common/records/database.h"
#include "platform/base/format.h"
#include "standins/site/builder.h"
#include "testing/operator/pasted_names.h"
#include "unitdesk/devices/dialogs/labelling.h"
#include "unitdesk/devices/dialogs/media_database.h"
#include "unitdesk/devices/dialogs/media_mode_dialog.h"
#include "unitdesk/devices/dialogs/new_media_dialogs.h"
#include "unitdesk/devices/dialogs/slot_list_dialogs.h"
#include "unitdesk/testing/server_window_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace unitdesk {
namespace {

using enum CPoolSerialDlg::Control;

// Gives the tests the directory of FS1's record tables and a decoded view of the last request.
class NewMedia : public ServerWindowTest {
protected:
    static base::HostPath Database() { return site::Server("FS1").Locate("SYS:TARNWELL\\DATABASE"); }
    // Use this only after a command on a medium in a drive outside a changer. Media of a changer
    // go out in a SlotListRequestBlock, which has another layout.
    tape::NewMedium SentToDrive() const
    {
        return tape::NewMediumRequestBlock::Decode(tapeServer.LastRequest().block).value().medium;
    }
};

TEST_F(NewMedia, FormatsABlankMediumWithThePoolsProposal)
{
    StartOnDemoServer();
    Select(Drive(4));
    const auto format = [](Dialog& dialog) {
        // This is the serial shown before a pool is chosen. Choosing DAILY below replaces it with
        // that pool's next serial, 1007, which the request then carries.
        EXPECT_EQ(dialog.Text(kSerial), "W61710496800");
        dialog.Ok(Box(Text::NameMissing));
        // The space does not survive: the request and the tree both have WEEK1.
        dialog.Type(kName, "WEEK 1");
        dialog.Choose(kPool, "DAILY");
        dialog.Ok();
    };
    user.Run(Command::Format, format, Succeeded(Text::ResultFormat));
    EXPECT_EQ(tapeServer.LastRequest(),
              Request(4, tape::NewMediumRequestBlock{4, {"WEEK1", "1007", "DAILY", 1741996800, 0x13}}.Encode()));
    // The expected block above comes from the same Encode as the one sent, so the two would change
    // together. The fixed size catches a change of layout that alters the length.
    EXPECT_EQ(tapeServer.LastRequest().block.size(), 79u);

    // Starting again makes the window read the medium afresh, so the name and pool come from what
    // was stored and not from what the dialog left in memory.
    StartOnDemoServer();
    EXPECT_THAT(ChildrenOf(Drive(4)), ElementsAre(HasSubstr("WEEK1")));
    EXPECT_EQ(GetMediaPoolName(Node(MediumInDrive(4)).Media()), "DAILY");
}

TEST_F(NewMedia, TheMediumGetsTheNameAsShownOrNone)
{
    StartOnDemoServer();
    // A case with a stored name must be accepted in exactly that form; one without must be refused
    // with a box that quotes the offending character.
    for (const twtest::PastedName& name : twtest::PastedNames(kLongestMediumName)) {
        SCOPED_TRACE(name.what);
        base::SetDoubleByteSystem(name.doubleByte);
        Select(Drive(4));
        const auto format = [&](Dialog& dialog) {
            dialog.Paste(kName, name.pasted);
            if (name.stored) {
                EXPECT_EQ(dialog.Text(kName), base::ToQString(*name.stored));
                // Leaves the lambda here, so that the steps below run only for refused names.
                return dialog.Ok();
            }
            dialog.Ok(Box(base::FormatText(LoadResString(Text::CharacterRefused), name.refused)));
            EXPECT_TRUE(dialog.HasFocus(kName));
            dialog.Cancel();
        };
        const std::vector<int> requests = tapeServer.Codes();
        if (name.stored) {
            user.Run(Command::Format, format, Succeeded(Text::ResultFormat));
            EXPECT_EQ(SentToDrive().name, *name.stored);
        } else {
            user.Run(Command::Format, format);
            EXPECT_EQ(tapeServer.Codes(), requests);
        }
    }
}

TEST_F(NewMedia, RefusesATakenSerialAndAnExpiryThatIsNotAhead)
{
    // The default expiry is a year ahead. 2025 has no 29 February, so the proposal from this leap
    // day falls on the 28th.
    clock.SetNow(QDateTime({2024, 2, 29}, {9, 0}));
    StartOnDemoServer();
    Select(MediumInDrive(4));
    const auto format = [](Dialog& dialog) {
        EXPECT_EQ(dialog.Text(kExpiry), "2025-02-28");
        dialog.Type(kName, "A");
        // The letter is dropped as it is typed, which leaves 1001, the serial of MONDAY.
        dialog.Type(kSerial, "10x01");
        dialog.Ok(BoxWith("MONDAY"));
        dialog.Type(kSerial, "");
        dialog.Ok(Box(Text::SerialMissing));
        dialog.Type(kSerial, "77");
        // Today itself is refused; the following day is the earliest expiry that passes.
        dialog.Type(kExpiry, "2024-02-29");
        dialog.Ok(Box(Text::ExpiryNotAhead));
        dialog.Type(kExpiry, "2024-03-01");
        dialog.Ok();
    };
    user.Run(Command::Format, format, Succeeded(Text::ResultFormat));
    EXPECT_EQ(SentToDrive().flags, 3u);
}

TEST_F(NewMedia, ATakenSerialIsRefusedWithTheNameOfTheMediumThatHoldsIt)
{
    StartOnDemoServer();
    const auto requests = tapeServer.Codes();
    Select(Slot(7));
    user.Run(Command::Format, [](Dialog& dialog) {
        dialog.Type(kName, "NEW");
        dialog.Type(kSerial, "2003");
        dialog.Ok(BoxWith("WEEK3"));
        dialog.Cancel();
    });
    // Assigning runs the same check as formatting, although it leaves the medium's contents alone.
    user.Run(Command::Assign, [](Dialog& dialog) {
        dialog.Type(kSerial, "1001");
        dialog.Ok(BoxWith("MONDAY"));
        dialog.Cancel();
    });

    // Another entry of the batch holds no record yet, so the sentence cannot name it.
    Select(Changer(1));
    const auto formatTwo = [](Dialog& dialog) {
        // Entries of the slot list are padded to three characters, so slot 7 is "  7" and slot 12
        // is " 12". This first 777 is accepted and merely waits in the batch.
        dialog.DoubleClick(CSlotListDlg::kAvailable, "  7", [](Dialog& first) {
            first.Type(kName, "NEW");
            first.Type(kSerial, "777");
            first.Ok();
        });
        dialog.DoubleClick(CSlotListDlg::kAvailable, "  8", [](Dialog& second) {
            second.Type(kName, "NEW");
            second.Type(kSerial, "777");
            second.Ok(Box(Text::SerialTakenByAnother));
            second.Cancel();
        });
        dialog.Cancel();
    };
    // The box comes before the list because changer 1 holds media that cannot be formatted, such
    // as the protected one in slot 6 and the dismounted one in slot 10.
    user.Run(Command::Format, Box(Text::SomeDismountedMigratedProtected), formatTwo);
    EXPECT_EQ(tapeServer.Codes(), requests);
}

TEST_F(NewMedia, AnErasedMediumSendsTheSerialThatItKeepsAndTheTapeServerRefusesItOnceAnotherHasIt)
{
    StartOnDemoServer();
    const auto anyDrive = [](Dialog& choice) { choice.Ok(); };
    Select(Slot(3));
    user.Run(
        Command::Erase,
        [&](Dialog& dialog) {
            dialog.Click(CMediaModeDlg::kHeader);
            dialog.Ok(anyDrive);
        },
        Succeeded(Text::ResultEraseSlots));
    // WEDNESDAY's record is erased with its label, so its serial is free for another medium.
    Select(Slot(7));
    user.Run(
        Command::Format,
        [&](Dialog& dialog) {
            dialog.Type(kName, "OTHER");
            dialog.Type(kSerial, "1003");
            dialog.Ok(anyDrive);
        },
        Succeeded(Text::ResultFormatSlots));

    Select(Slot(3));
    user.Run(
        Command::Format,
        [&](Dialog& dialog) {
            // The erased medium still bears 1003 and the dialog does not let it be changed. No box
            // appears on OK, so the clash comes to light only in the status that the tape server
            // returns.
            EXPECT_FALSE(dialog.IsEnabled(kSerial));
            EXPECT_EQ(dialog.Text(kSerial), "1003");
            dialog.Type(kName, "AGAIN");
            dialog.Ok(anyDrive);
        },
        Failed(Text::ResultFormatSlots, tape::Status::SerialInUse));
    std::vector<std::string> holders;
    for (const records::TapeRecord& tape : records::Load<records::TapeRecord>(Database())) {
        // A record that is marked as erased may still show the serial, but it does not hold it.
        if (tape.serialNumber == "1003" && !tape.IsErased())
            holders.push_back(tape.name);
    }
    EXPECT_THAT(holders, ElementsAre("OTHER"));
}

TEST_F(NewMedia, AMediumKeepsItsSerialAndAnExpiryThatLiesAhead)
{
    StartOnDemoServer();
    Select(Drive(2));
    const auto format = [](Dialog& dialog) {
        EXPECT_EQ(dialog.Text(kPool), "DAILY");
        EXPECT_FALSE(dialog.IsEnabled(kSerial) || dialog.IsEnabled(kExpiry));
        dialog.Type(kName, "AGAIN");
        dialog.Ok();
    };
    // Read before the command runs, because formatting may rewrite the record that the expected
    // block is built from.
    const std::uint32_t expiry = Node(Slot(1)).Media().Expiry;
    user.Run(Command::Format, format, Succeeded(Text::ResultFormatSlots));
    // The medium in drive 2 belongs to slot 1, so the request is a slot list: changer 1, drive 2
    // and one entry with index 0.
    const tape::SlotListRequestBlock<tape::TapeMediaEntry> block{1, 2, {{0, {"AGAIN", "1001", "DAILY", expiry, 2}}}};
    EXPECT_EQ(tapeServer.LastRequest(), Request(12, block.Encode()));
}

TEST_F(NewMedia, AssignsAndErasesTheMediumOfADrive)
{
    StartOnDemoServer();
    Select(MediumInDrive(4));
    const auto assign = [](Dialog& dialog) {
        EXPECT_THAT(dialog.Items(kPool), ElementsAre("ARCHIVE", "DAILY", "WEEKLY"));
        dialog.Choose(kPool, "WEEKLY");
        dialog.Ok();
    };
    user.Run(Command::Assign, assign, Succeeded(Text::ResultAssign));
    // No name was typed, so the medium is named after its pool and serial: WEEKLY, an underscore
    // and 2005.
    EXPECT_EQ(std::tuple(SentToDrive().name, SentToDrive().flags), std::tuple("WEEKLY_2005", 0x19u));

    Select(Drive(4));
    // The number after the drive does not follow the order of this list: header and serial
    // together send 2, the whole tape sends 1.
    for (const auto& [button, block] : {std::pair(CMediaModeDlg::kHeader, "04 00000000"),
                                        {CMediaModeDlg::kHeaderAndSerial, "04 02000000"},
                                        {CMediaModeDlg::kWholeTape, "04 01000000"}}) {
        user.Run(
            Command::Erase,
            [&](Dialog& dialog) {
                dialog.Click(button);
                dialog.Ok();
            },
            Succeeded(Text::ResultErase));
        EXPECT_EQ(tapeServer.LastRequest(), Request(5, block));
    }
}

TEST_F(NewMedia, RefusesAMediumThatCannotBeWrittenOrHasGone)
{
    // Puts the protected medium of slot 6 into drive 3, so that a format started from the drive
    // meets it.
    tapeServer.Change("FS1", [](auto& setup) { setup.Load({1, 5}, 3); });
    StartOnDemoServer();
    const auto requests = tapeServer.Codes();
    Select(Drive(3));
    user.Run(Command::Format, Box(Text::FormatDriveProtected));
    Select(Slot(15));
    user.Run(Command::Erase, Box(Text::EraseMigrated));
    Select(Slot(4));
    user.Run(Command::Erase, [this](Dialog& dialog) {
        // Cancelling the drive choice keeps the erase dialog open. After the medium of slot 4 is
        // removed, the second OK must notice this before it offers drives again.
        dialog.Ok([](Dialog& driveChoice) { driveChoice.Cancel(); });
        user.Do([this] { tapeServer.Remove("FS1", {1, 3}); });
        dialog.Ok(Box(Text::MediumGone));
    });
    EXPECT_EQ(tapeServer.Codes(), requests);
}

TEST_F(NewMedia, ProposesASerialOnlyInsideThePoolsRange)
{
    // PADDED starts at 100 and spans 100 serials, so it ends at 199 and its next serial, 200, lies
    // outside. LETTER's next serial is not a number.
    ASSERT_TRUE(records::Store<records::PoolRecord>(
        Database(), {{.name = "PADDED", .serialBase = "100", .nextSerial = "200", .serialRange = "00000100"},
                     {.name = "LETTER", .serialBase = "1", .nextSerial = "A", .serialRange = "99"}}));
    // The general proposal W61710496800 is already taken here, so every pool below that cannot
    // supply a serial falls back to the one after it. Serial 5 belongs to an erased record and
    // therefore counts as free.
    ASSERT_TRUE(records::Store<records::TapeRecord>(
        Database(), {{.serialNumber = "W61710496800"}, {.serialNumber = "5", .erased = {2024, 1, 1}}}));
    StartOnDemoServer();
    for (const char* pool : {"PADDED", "LETTER", "ARCHIVE", "<NO POOL>", "UNKNOWN"})
        EXPECT_EQ(ProposeMediaSerial(Document(), pool), "W61710496801") << pool;
    EXPECT_TRUE(IsMediaSerialFree(Document(), "5"));

    // The database is looked for at each call, not once when the window opens. After this the open
    // document proposes nothing, takes even MONDAY's 1001 for free and finds no pools to assign.
    std::filesystem::remove(site::Server("FS1").Locate("SYS:PUBLIC\\DECKHUB.HOM"));
    EXPECT_EQ(ProposeMediaSerial(Document(), "DAILY"), "");
    EXPECT_TRUE(IsMediaSerialFree(Document(), "1001"));
    Select(Slot(7));
    user.Run(Command::Assign, Box(Text::NoPools));
}

TEST_F(NewMedia, APoolPassesOverTheSerialsThatAreInUseWhereverTheyWereTaken)
{
    // Fills slot 12, which is free on the demo server, to give the batch at the end a second
    // medium.
    tapeServer.Change("FS1", [](auto& setup) { setup.Put({1, 11}, {}); });
    StartOnDemoServer();
    const auto anyDrive = [](Dialog& choice) { choice.Ok(); };
    // A medium of another pool takes DAILY's next serial, typed.
    Select(Drive(4));
    user.Run(
        Command::Format,
        [](Dialog& dialog) {
            dialog.Type(kName, "YW");
            dialog.Choose(kPool, "WEEKLY");
            dialog.Type(kSerial, "1007");
            dialog.Ok();
        },
        Succeeded(Text::ResultFormat));
    Select(Slot(7));
    user.Run(
        Command::Format,
        [&](Dialog& dialog) {
            dialog.Type(kName, "D1");
            dialog.Choose(kPool, "DAILY");
            // DAILY would have offered 1007, but YW has taken it under WEEKLY, so the proposal
            // moves on to 1008.
            EXPECT_EQ(dialog.Text(kSerial), "1008");
            dialog.Ok(anyDrive);
        },
        Succeeded(Text::ResultFormatSlots));
    EXPECT_EQ(tape::SlotListRequestBlock<tape::TapeMediaEntry>::Decode(tapeServer.LastRequest().block)
                  .value()
                  .entries.at(0)
                  .medium.flags,
              0x13u);

    // YW's record goes, but YW keeps its serial; and the pool is set back to it by hand.
    {
        // The tables live in a block of their own, so both are closed before the document looks at
        // the database again.
        records::Table<records::TapeRecord> tapes(Database() / "TWTAPE.DB", btrieve::OpenMode::Update);
        ASSERT_TRUE(tapes.Find(records::TapeRecord::BySerialNumber, {.serialNumber = "1007"}) && tapes.Delete());
        records::Table<records::PoolRecord> pools(Database() / "TWTPPOOL.DB", btrieve::OpenMode::Update);
        auto daily = pools.Find(records::PoolRecord::ByName, {.name = "DAILY"});
        ASSERT_TRUE(daily);
        daily->nextSerial = "1007";
        ASSERT_TRUE(pools.Update(*daily));
    }
    // The two questions differ. 1007 is free as far as the records go, yet the proposal also
    // respects serials that media still bear, so it passes 1007 on YW and 1008 on D1 and arrives
    // at 1009.
    EXPECT_TRUE(IsMediaSerialFree(Document(), "1007"));
    EXPECT_EQ(ProposeMediaSerial(Document(), "DAILY"), "1009");

    // Counting on past the other media of a batch passes them too.
    Select(Changer(1));
    const auto formatTwo = [&](Dialog& dialog) {
        dialog.DoubleClick(CSlotListDlg::kAvailable, "  8", [](Dialog& first) {
            first.Type(kName, "D2");
            first.Choose(kPool, "DAILY");
            EXPECT_EQ(first.Text(kSerial), "1009");
            first.Ok();
        });
        // A record with 1010 appears while the list is open. The second medium must pass 1009,
        // held only by the batch, and 1010, held only by the database, which leaves 1011.
        records::Table<records::TapeRecord> tapes(Database() / "TWTAPE.DB", btrieve::OpenMode::Update);
        ASSERT_TRUE(tapes.Insert({.name = "ELSEWHERE", .serialNumber = "1010"}));
        dialog.DoubleClick(CSlotListDlg::kAvailable, " 12", [](Dialog& second) {
            second.Choose(kPool, "DAILY");
            EXPECT_EQ(second.Text(kSerial), "1011");
            second.Cancel();
        });
        dialog.Cancel();
    };
    user.Run(Command::Format, Box(Text::SomeDismountedMigratedProtected), formatTwo);
}

TEST_F(NewMedia, NeverProposesASerialThatTheFieldCannotHold)
{
    // Both next serials lie within their pool's range of 100, so only length matters: FULL's has
    // twelve digits and still fits, LONG's has thirteen.
    ASSERT_TRUE(records::Store<records::PoolRecord>(
        Database(),
        {{.name = "FULL", .serialBase = "999999999990", .nextSerial = "999999999999", .serialRange = "100"},
         {.name = "LONG", .serialBase = "999999999990", .nextSerial = "1000000000000", .serialRange = "100"}}));
    StartOnDemoServer();
    Select(Drive(4));
    const auto format = [](Dialog& dialog) {
        dialog.Type(kName, "NEW");
        // The box appears as soon as the pool is chosen, and the field is left empty instead of
        // holding a shortened serial. OK then refuses until one is typed.
        dialog.Choose(kPool, "LONG", Box(Text::SerialTooLong));
        EXPECT_EQ(dialog.Text(kSerial), "");
        dialog.Ok(Box(Text::SerialMissing));
        dialog.Type(kSerial, "123456789012");
        dialog.Ok();
    };
    user.Run(Command::Format, format, Succeeded(Text::ResultFormat));
    EXPECT_EQ(SentToDrive().serial, "123456789012");

    // The second medium of a batch would need the serial after the first one's.
    Select(Changer(1));
    const auto label = [](Dialog& dialog) {
        dialog.Type(kName, "NEW");
        dialog.Choose(kPool, "FULL");
        EXPECT_EQ(dialog.Text(kSerial), "999999999999");
        dialog.Ok();
    };
    const auto formatTwo = [&](Dialog& dialog) {
        dialog.DoubleClick(CSlotListDlg::kAvailable, "  7", label);
        dialog.DoubleClick(CSlotListDlg::kAvailable, "  8", [](Dialog& second) {
            // The first medium has used 999999999999, and counting on would give thirteen digits.
            second.Choose(kPool, "FULL", Box(Text::SerialTooLong));
            EXPECT_EQ(second.Text(kSerial), "");
            second.Cancel();
        });
        dialog.Cancel();
    };
    const std::vector<int> requests = tapeServer.Codes();
    user.Run(Command::Format, Box(Text::SomeDismountedMigratedProtected), formatTwo);
    EXPECT_EQ(tapeServer.Codes(), requests);
}

TEST(Labelling, RaisesSerialsAndNamesMedia)
{
    const auto isFree = [](const std::string& serial) {
        return !std::set<std::string>{"099", "W69", "AB"}.contains(serial);
    };
    // A serial that is free comes back as it is, like 7. A taken one has its trailing digits
    // raised with their width kept, so 099 becomes 100. AB has no digits to raise and is returned
    // although it is taken.
    for (const auto& [serial, next] : {std::pair("099", "100"), {"W69", "W70"}, {"AB", "AB"}, {"7", "7"}})
        EXPECT_EQ(NextFreeSerial(serial, isFree), next);
    // A name holds 23 characters. Twelve for the pool and one underscore leave ten, so the serial
    // loses its first two digits and keeps the end, where neighbouring serials differ. A pool name
    // that fills all 23 stands alone, without underscore or serial.
    EXPECT_EQ(NameFromPool("TWELVE_CHARS", "123456789012"), "TWELVE_CHARS_3456789012");
    EXPECT_EQ(NameFromPool(std::string(23, 'P'), "1"), std::string(23, 'P'));
}

TEST(Labelling, AnExpiryKeepsItsDayEastOfGreenwich)
{
    // The C library keeps the zone it has read, so tzset must follow each change of the variable.
    const auto setZone = [](const char* zone) {
        qputenv("TZ", zone);
        tzset();
    };
    setZone("JST-9");
    // Midnight in a zone nine hours ahead falls on the previous day in UTC. Converting back must
    // add the offset again, or the date would be 14 March.
    EXPECT_EQ(ExpiryTime({2025, 3, 15}), 1741996800 - 9 * 3600);
    EXPECT_EQ(ExpiryDate(1741996800 - 9 * 3600), QDate(2025, 3, 15));
    setZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // In June the clocks there are two hours ahead, but only the standard hour is subtracted.
    EXPECT_EQ(ExpiryTime({2024, 6, 1}), 1717200000 - 3600) << "daylight saving is left out";
    EXPECT_EQ(ExpiryDate(1717200000 - 3600), QDate(2024, 6, 1));
    // The zone belongs to the whole process, so it must not be left on Central European time for
    // tests that run later.
    setZone("UTC");
}

} // namespace
} // namespace unitdesk
