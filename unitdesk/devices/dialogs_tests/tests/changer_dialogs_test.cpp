/*
 * Runs the dialogs of changer 1 against the simulated server and compares the exact bytes of the
 * request that each one sends. Slots are counted from 1 on the screen and from 0 in a request,
 * where numbers are little-endian. A request starts with the changer and then the drive, with FF
 * where no drive is named. Commands for many media first show a box about those left out, then the
 * list dialog, and last the choice of a drive.
 */
#include "unitdesk/devices/dialogs/media_mode_dialog.h"
#include "unitdesk/devices/dialogs/slot_list_dialogs.h"
#include "unitdesk/devices/dialogs_tests/tests/dialogs_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace unitdesk {
namespace {

// Starts with changer 1 selected, so a test selects a device itself only when it needs another one
// or has to return to this one.
class ChangerDialogs : public DialogsTest {
protected:
    ChangerDialogs()
    {
        StartOnDemoServer();
        Select(Changer(1));
    }

    twtest::Responder SomeAreLeftOut() const { return Box(Text::SomeDismountedMigratedProtected); }

    // The second drive in the list is drive 3, which appears as 03 in the requests.
    static void PickSecondDrive(Dialog& choice)
    {
        choice.Click("This drive:");
        choice.Choose(1027, choice.Items(1027).at(1));
        choice.Ok();
    }
};

TEST_F(ChangerDialogs, LoadsAndUnloads)
{
    const auto load = [this](Dialog& dialog) {
        dialog.Choose(CChangerMediumDlg::kMedia, Item(Slot(4)));
        dialog.Ok(PickSecondDrive);
    };
    user.Run(Command::Load, load, Succeeded(Text::ResultLoad));
    // Changer 1, drive 3 and slot 4, which is sent as 3.
    EXPECT_EQ(tapeServer.LastRequest(), Request(16, "01 03 03000000"));
    EXPECT_THAT(ChildrenOf(Drive(3)), ElementsAre(HasSubstr("WEEK2")));

    Select(Changer(1));
    // Each run empties one drive. The second request names drive 3, so the first was for drive 2,
    // and the third run finds nothing to unload. FFFFFFFF stands in the place of a slot.
    user.Run(Command::Eject, Confirm, Succeeded(Text::ResultUnload));
    user.Run(Command::Eject, Confirm, Succeeded(Text::ResultUnload));
    EXPECT_EQ(tapeServer.LastRequest(), Request(17, "01 03 FFFFFFFF"));
    user.Run(Command::Eject, Box(Text::NoMediumInDrives));
}

TEST_F(ChangerDialogs, ImportsACleaningTapeAndCleansWithIt)
{
    const auto import = [](Dialog& dialog) {
        // Only empty slots are offered. The first one is proposed, and OK takes it as it stands:
        // slot 12 is sent as 0B.
        EXPECT_THAT(dialog.Items(CChangerFreeSlotDlg::kSlot), ElementsAre("12", "18", "19", "20"));
        dialog.Click(CChangerFreeSlotDlg::kCleaningTape);
        dialog.Ok();
    };
    user.Run(Command::Import, import, Succeeded(Text::ResultImportCleaningTape));
    EXPECT_EQ(tapeServer.LastRequest(), Request(23, "01 FF 0B000000"));

    const auto clean = [](Dialog& dialog) {
        dialog.Choose(CChangerDriveSlotDlg::kDrives, dialog.Items(CChangerDriveSlotDlg::kDrives).at(1));
        dialog.Ok();
    };
    // The dialog asks for a drive only. The tape is found by itself, and it is the one just
    // imported into slot 12.
    user.Run(Command::Clean, clean, Succeeded(Text::ResultCleanDrive));
    EXPECT_EQ(tapeServer.LastRequest(), Request(20, "01 03 0B000000"));
}

// A count of 0xFFFFFFFF is cut to 65535, the highest number of slots a changer can have. Without
// that limit the dialog would try to list billions of them.
TEST_F(ChangerDialogs, ADamagedSlotCountOffersNoMoreSlotsThanAChangerHas)
{
    Meanwhile([this] {
        tapeServer.Change("FS1", [](tapeserver::Setup& setup) {
            setup.Edit(1, [](tape::TapeDeviceRecord& changer) { changer.slotCount = 0xFFFFFFFF; });
        });
    });
    const auto import = [](Dialog& dialog) {
        const QStringList offered = dialog.Items(CChangerFreeSlotDlg::kSlot);
        // Of the 20 slots of the demo 16 are occupied, so 65535 - 16 = 65519 are free. The check
        // ends the function on a mismatch, because front() and back() need a list that is not
        // empty.
        ASSERT_EQ(offered.size(), 0xFFFF - 16);
        EXPECT_EQ(offered.front(), "12");
        EXPECT_EQ(offered.back(), "65535");
        dialog.Cancel();
    };
    user.Run(Command::Import, import);

    // The range proposes what it accepts: the same count as the server works with.
    const auto dismount = [](Dialog& dialog) {
        EXPECT_EQ(dialog.Text(CSlotRangeDlg::kLast), "65535");
        dialog.Type(CSlotRangeDlg::kFirst, "65535");
        dialog.Ok();
    };
    user.Run(Command::Dismount, dismount, Succeeded(Text::ResultDismountSlots));
    // Slot 65535 is sent as 65534, which is FFFE, at both ends of the range.
    EXPECT_EQ(tapeServer.LastRequest(), Request(19, "01 FF FEFF0000 FEFF0000"));
}

// The state is checked again on OK, since the window goes on following the server while a dialog
// is open. First the medium in slot 1 leaves, then the changer turns busy.
TEST_F(ChangerDialogs, SendsNothingWhenTheChangerTurnsBusyOrTheMediumGoes)
{
    const auto requests = tapeServer.Codes();
    user.Run(Command::Export, [this](Dialog& dialog) {
        user.Do([this] { tapeServer.Remove("FS1", {1, 0}); });
        dialog.Ok(Box(Text::MediumGone));
    });
    user.Run(Command::Export, [this](Dialog& dialog) {
        user.Do([this] { tapeServer.SetBusy("FS1", 1); });
        dialog.Ok(Box(Text::DeviceBusy));
    });
    EXPECT_EQ(tapeServer.Codes(), requests);
}

TEST_F(ChangerDialogs, ARangeCountsFromOneAndMustRunForwards)
{
    const auto dismount = [](Dialog& dialog) {
        EXPECT_EQ(dialog.Text(CSlotRangeDlg::kLast), "20");
        // A zero is corrected to 1 as it is typed, whereas a number that is too high is refused
        // only on OK, with the dialog left open.
        dialog.Type(CSlotRangeDlg::kFirst, "0");
        EXPECT_EQ(dialog.Text(CSlotRangeDlg::kFirst), "1");
        dialog.Type(CSlotRangeDlg::kFirst, "8");
        dialog.Type(CSlotRangeDlg::kLast, "21");
        dialog.Ok(BoxWith("from 1 to 20"));
        dialog.Type(CSlotRangeDlg::kLast, "7");
        dialog.Ok(Box(Text::RangeBackwards));
        dialog.Type(CSlotRangeDlg::kFirst, "5");
        dialog.Ok();
    };
    user.Run(Command::Dismount, dismount, Succeeded(Text::ResultDismountSlots));
    // Slots 5 to 7 are sent as 4 to 6, both ends included.
    EXPECT_EQ(tapeServer.LastRequest(), Request(19, "01 FF 04000000 06000000"));

    Select(Changer(7));
    // The proposed range covers all slots, so nothing is left that Assign could work on, and it
    // shows a box instead of its dialog.
    user.Run(Command::Dismount, Confirm, Succeeded(Text::ResultDismountSlots));
    user.Run(Command::Assign, Box(Text::AllDismounted));
}

TEST_F(ChangerDialogs, AChangerWithoutSlotsHasNoRange)
{
    Meanwhile([this] {
        tapeServer.Change("FS1", [](tapeserver::Setup& setup) { setup.AddChanger({.number = 9, .scsiId = 6}); });
    });
    Select(Changer(9));
    RunInVain(Command::Mount, Box(Text::ChangerHasNoSlots));
    RunInVain(Command::Dismount, Box(Text::ChangerHasNoSlots));
}

// The media of one batch must not collide with each other before anything is sent: 1008 is offered
// to the second although 1007 exists only in the open dialog.
TEST_F(ChangerDialogs, ABatchCountsSerialsOnAndKeepsTheExpiry)
{
    const auto label = [](const char* name, const char* expiry) {
        return [=](Dialog& dialog) {
            dialog.Type(CPoolSerialDlg::kName, name);
            // A null expiry leaves the field as it is offered, which is how the second medium
            // takes over the date of the first.
            dialog.Choose(CPoolSerialDlg::kPool, "DAILY");
            if (expiry)
                dialog.Type(CPoolSerialDlg::kExpiry, expiry);
            dialog.Ok();
        };
    };
    const auto format = [&](Dialog& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(ui::Outcome::Ok));
        dialog.DoubleClick(CSlotListDlg::kAvailable, "  7", label("ONE", "2024-06-01"));
        dialog.Choose(CSlotListDlg::kAvailable, "  8");
        dialog.Click(CSlotListDlg::kAdd, label("TWO", nullptr));
        dialog.Ok(Confirm);
    };
    user.Run(Command::Format, SomeAreLeftOut(), format, Succeeded(Text::ResultFormatSlots));
    // Midnight UTC on June 1, 2024, in seconds since 1970.
    constexpr std::uint32_t kJune = 1717200000;
    const tape::SlotListRequestBlock<tape::TapeMediaEntry> block{
        1, kNoDevice, {{6, {"ONE", "1007", "DAILY", kJune, 0x13}}, {7, {"TWO", "1008", "DAILY", kJune, 0x13}}}};
    EXPECT_EQ(tapeServer.LastRequest(), Request(12, block.Encode()));

    const auto assign = [](Dialog& dialog) {
        // Accepts everything as proposed, including the name that the last line checks.
        dialog.DoubleClick(CSlotListDlg::kAvailable, "  9", Confirm);
        dialog.Ok(Confirm);
    };
    user.Run(Command::Assign, SomeAreLeftOut(), assign, Succeeded(Text::ResultAssignSlots));
    EXPECT_EQ(Node(Slot(9)).Media().MediaName, "ARCHIVE_B00009");
}

// A mode chosen once must reach every selected medium, and a medium removed afterwards must drop
// out of the request.
TEST_F(ChangerDialogs, OneModeServesAllSelectedMedia)
{
    const auto erase = [](Dialog& dialog) {
        // Goes to the list by its shortcut, and then extends the selection downwards twice, to
        // slots 1, 2 and 3.
        dialog.Press(Qt::ALT | Qt::Key_M);
        dialog.Press(Qt::SHIFT | Qt::Key_Down);
        dialog.Press(Qt::SHIFT | Qt::Key_Down);
        dialog.Click(CSlotListDlg::kAdd, [](Dialog& mode) {
            mode.Click(CMediaModeDlg::kWholeTape);
            mode.Ok();
        });
        dialog.Choose(CSlotListDlg::kChosenModes, "  1");
        EXPECT_FALSE(dialog.IsEnabled(CSlotListDlg::kAdd));
        dialog.Click(CSlotListDlg::kRemove);
        dialog.Ok(PickSecondDrive);
    };
    user.Run(Command::Erase, SomeAreLeftOut(), erase, Succeeded(Text::ResultEraseSlots));
    // The count is 2 because slot 1 was removed. Two pairs of slot and mode follow: slots 2 and 3
    // are sent as 1 and 2, with the same mode.
    EXPECT_EQ(tapeServer.LastRequest(), Request(13, "01 03 0200 08000000  01000000 01000000  02000000 01000000"));
}

} // namespace
} // namespace unitdesk
