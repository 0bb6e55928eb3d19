/*
 * Checks the dialogs for a single drive: which request each one sends, and what stops it between
 * opening and OK. Drive 2 belongs to changer 1, while drives 4 and 5 stand alone, and this decides
 * where a request goes and whose state counts. The tests change the server while a dialog is open
 * and then press OK, so they cover the check made just before sending.
 */
#include "platform/base/faults.h"
#include "unitdesk/devices/dialogs_tests/tests/dialogs_test.h"
#include "unitdesk/shell/support/ud_dialog.h"

namespace unitdesk {
namespace {

using DriveDialogs = DialogsTest;

// Drive 5 stands alone and gets the request itself. Drive 2 is emptied by its changer, so the
// request has another code and names both devices.
TEST_F(DriveDialogs, EjectGoesToTheDriveOrToItsChanger)
{
    StartOnDemoServer();

    Select(Drive(5));
    user.Run(Command::Eject, Confirm, Succeeded(Text::ResultEject));
    EXPECT_EQ(tapeServer.LastRequest(), Request(8, "05"));
    EXPECT_THAT(ChildrenOf(Drive(5)), testing::IsEmpty());

    Select(Drive(2));
    user.Run(Command::Eject, Confirm, Succeeded(Text::ResultUnload));
    EXPECT_EQ(tapeServer.LastRequest(), Request(17, "01 02 FFFFFFFF"));
}

TEST_F(DriveDialogs, CompressionTurnsToTheOtherState)
{
    StartOnDemoServer();
    Select(Drive(4));
    // The second round relies on the first: compression is on at the start, and the request to
    // turn it off must have taken effect before the dialog can show Off.
    for (const auto& [state, explanation, block] : {std::tuple("On", Text::TurnCompressionOff, "04 00000000"),
                                                    std::tuple("Off", Text::TurnCompressionOn, "04 FFFFFFFF")}) {
        const auto confirm = [state = state, explanation = explanation](Dialog& dialog) {
            EXPECT_EQ(dialog.Text(6032), state);
            EXPECT_EQ(dialog.Text(6181), LoadResString(explanation));
            dialog.Ok();
        };
        user.Run(Command::Compression, confirm, Succeeded(Text::ResultSetCompression));
        EXPECT_EQ(tapeServer.LastRequest(), Request(7, block));
    }
}

TEST_F(DriveDialogs, CleaningOffersOnlyCleaningTapes)
{
    constexpr int kTapes = 6174;
    StartOnDemoServer();
    Select(Drive(3));
    // Slot index 11 is slot 12. With the cleaning tape that the demo has in slot 17, the list gets
    // two entries.
    Meanwhile([&] { tapeServer.Change("FS1", [](auto& site) { site.Put({1, 11}, {.cleaning = true}); }); });
    const auto clean = [&](Dialog& dialog) {
        EXPECT_EQ(dialog.Items(kTapes), QStringList({Item(Slot(12)), Item(Slot(17))}));
        // A tape is chosen from the start, so the selection has to be cleared to reach the
        // objection. The dialog stays open after it.
        dialog.Get<QListWidget>(kTapes)->clearSelection();
        dialog.Ok(Box(Text::NoCleaningTapeChosen));
        dialog.Choose(kTapes, Item(Slot(12)));
        dialog.Ok();
    };
    user.Run(Command::Clean, clean, Succeeded(Text::ResultCleanDrive));
    EXPECT_EQ(tapeServer.LastRequest(), Request(20, "01 03 0B000000"));

    RunInVain(Command::Clean, [&](Dialog& dialog) {
        // Both tapes leave while the dialog is open, so OK finds the chosen one gone. The next run
        // has none to offer and does not open the dialog at all.
        Meanwhile([&] {
            tapeServer.Remove("FS1", {1, 11});
            tapeServer.Remove("FS1", {1, 16});
        });
        dialog.Ok(Box(Text::MediumGone));
    });
    RunInVain(Command::Clean, Box(Text::NoCleaningTape));
}

// Ejecting and cleaning need the changer as well as the drive, so either of them being busy stops
// these commands. The other two commands depend on the drive alone.
TEST_F(DriveDialogs, ADeviceThatTurnsBusyGetsNoRequest)
{
    constexpr int kChanger = 1;
    constexpr int kDrive = 2;
    StartOnDemoServer();
    Select(Drive(kDrive));
    const std::pair<Command, int> cases[] = {{Command::Compression, kDrive}, {Command::Retension, kDrive},
                                             {Command::Eject, kDrive},       {Command::Eject, kChanger},
                                             {Command::Clean, kDrive},       {Command::Clean, kChanger}};
    for (const auto& [command, device] : cases) {
        RunInVain(command, [&, device = device](Dialog& dialog) {
            Meanwhile([&] { tapeServer.SetBusy("FS1", device); });
            dialog.Ok(Box(Text::DeviceBusy));
            // Made idle again, so that the next case starts from a device that can be used.
            Meanwhile([&] { tapeServer.SetBusy("FS1", device, false); });
        });
    }

    // The counterpart to the cases above: retensioning takes place inside the drive, so a busy
    // changer does not hold it up.
    Meanwhile([&] { tapeServer.SetBusy("FS1", kChanger); });
    user.Run(Command::Retension, Confirm, BoxWith(LoadResString(Text::ResultRetension)));
    EXPECT_EQ(tapeServer.LastRequest(), Request(6, "02"));
}

// Fails once in sending and once in getting the buffer for the reply. Neither may change what the
// window shows, so the medium is still in drive 5 at the end.
TEST_F(DriveDialogs, AFailureToSendIsReportedAndEndsTheDialog)
{
    StartOnDemoServer();
    Select(Drive(5));
    tapeServer.FailToSend(tapelink::kNotRunning);
    user.Run(Command::Eject, [](Dialog& dialog) { dialog.Ok(Box(Text::SendNotRunning)); });
    base::FailNext("AllocReplyBuffer");
    RunInVain(Command::Eject, [](Dialog& dialog) { dialog.Ok(Box(Text::NoMemoryForRequest)); });
    EXPECT_THAT(ChildrenOf(Drive(5)), testing::SizeIs(1));
}

// The medium is taken out after the dialog has opened. Help is requested on the way, to check that
// each command has its own context.
TEST_F(DriveDialogs, AMediumThatHasLeftGetsNoRequest)
{
    StartOnDemoServer();
    for (const auto& [command, drive] : {std::pair(Command::Eject, 4), std::pair(Command::Retension, 5)}) {
        Select(Drive(drive));
        RunInVain(command, [&, drive = drive](Dialog& dialog) {
            dialog.Click(kHelpButton);
            Meanwhile([&] { tapeServer.Remove("FS1", {static_cast<std::uint8_t>(drive)}); });
            dialog.Ok(Box(Text::MediumGone));
        });
    }
    ASSERT_EQ(helpRequests.size(), 2);
    EXPECT_EQ(helpRequests[0].context, 372);
    EXPECT_EQ(helpRequests[1].context, 371);
}

} // namespace
} // namespace unitdesk
