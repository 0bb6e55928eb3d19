/*
 * Drives the commands on media through their dialogs against a demo tape server. A test selects a
 * node, runs a command with a lambda that plays the operator in each window, and then compares the
 * last request and sometimes the tree. What happens elsewhere while a dialog is open goes through
 * Meanwhile, so the tests can tell a check made on opening from one made on OK. Slots count from 1
 * in the tree but from 0 in request blocks and in the server's setup, so Slot(4) travels as
 * 03000000.
 */
#include "unitdesk/devices/dialogs_tests/tests/dialogs_test.h"
#include "unitdesk/devices/operation_dialogs.h"
#include "unitdesk/shell/bars/server_bar.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace unitdesk {
namespace {

using MediaDialogs = DialogsTest;

// Control numbers by which the lambdas reach into the dialogs.
constexpr int kThisDrive = 1024;
constexpr int kDrives = 1027;
constexpr int kCandidates = 6168;
constexpr int kChangers = 6167;
constexpr int kSlots = 6170;

TEST_F(MediaDialogs, LoadAndEjectMoveTheMediumAndBringItBack)
{
    StartOnDemoServer();
    Select(Slot(4));
    const auto load = [&](Dialog& dialog) {
        // Cancelling the drive choice must leave the load dialog open, since the next line presses
        // its OK again.
        dialog.Ok([](Dialog& choice) { choice.Cancel(); });
        dialog.Ok([&](Dialog& choice) {
            // The drive list stays disabled until the option for a particular drive is clicked.
            EXPECT_FALSE(choice.IsEnabled(kDrives));
            choice.Click(kThisDrive);
            EXPECT_THAT(choice.Items(kDrives), ElementsAre(Item(Drive(2)), Item(Drive(3))));
            choice.Choose(kDrives, Item(Drive(3)));
            choice.Ok();
        });
    };
    user.Run(Command::Load, load, Succeeded(Text::ResultLoad));
    // The block holds changer 1, drive 3 and slot index 3, which is slot 4.
    EXPECT_EQ(tapeServer.LastRequest(), Request(16, "01 03 03000000"));
    EXPECT_THAT(ChildrenOf(Drive(3)), ElementsAre(HasSubstr("WEEK2")));

    Select(Slot(4));
    user.Run(Command::Retension, Confirm, Succeeded(Text::ResultRetension));
    EXPECT_EQ(tapeServer.LastRequest(), Request(6, "03"));
    user.Run(Command::Eject, Confirm, Succeeded(Text::ResultUnload));
    // Here the slot field is FFFFFFFF, not the index of slot 4, and still the medium is found
    // under changer 1 again.
    EXPECT_EQ(tapeServer.LastRequest(), Request(17, "01 03 FFFFFFFF"));
    EXPECT_THAT(ChildrenOf(Changer(1)), Contains(HasSubstr("WEEK2")));

    // The medium of drive 5 has no slot to return to, so the command ends as an eject with request
    // 8, which names the drive alone, and not as an unload with request 17.
    Select(MediumInDrive(5));
    user.Run(Command::Eject, Confirm, Succeeded(Text::ResultEject));
    EXPECT_EQ(tapeServer.LastRequest(), Request(8, "05"));
}

TEST_F(MediaDialogs, TheDriveIsLeftToTheServerOrIsTheOnlyOne)
{
    StartOnDemoServer();
    Select(Slot(5));
    // The drive choice is confirmed untouched, which puts FF where a chosen drive's number would
    // be.
    user.Run(
        Command::Load, [](Dialog& dialog) { dialog.Ok(Confirm); }, Succeeded(Text::ResultLoad));
    EXPECT_EQ(tapeServer.LastRequest(), Request(16, "01 FF 04000000"));

    Select(Slot(2, 7));
    // Changer 7 has a single drive, so no choice opens: one Confirm is enough and the request
    // names drive 8 itself.
    user.Run(Command::Load, Confirm, Succeeded(Text::ResultLoad));
    EXPECT_EQ(tapeServer.LastRequest(), Request(16, "07 08 01000000"));
}

TEST_F(MediaDialogs, ExportWaitsForAnIdleChanger)
{
    StartOnDemoServer();
    Select(Slot(3));
    RunInVain(Command::Export, [&](Dialog& dialog) {
        // The changer turns busy only after the dialog has opened, so the refusal must come from a
        // check made on OK.
        Meanwhile([&] { tapeServer.SetBusy("FS1", 1); });
        dialog.Ok(Box(Text::DeviceBusy));
    });
    Meanwhile([&] { tapeServer.SetBusy("FS1", 1, false); });
    user.Run(Command::Export, Confirm, Succeeded(Text::ResultExport));
    EXPECT_EQ(tapeServer.LastRequest(), Request(15, "01 FF 02000000"));
    EXPECT_THAT(ChildrenOf(Changer(1)), Not(Contains(HasSubstr("WEDNESDAY"))));
}

TEST_F(MediaDialogs, AMediumThatGoesBehindANestedWindowGetsNoRequest)
{
    StartOnDemoServer();
    // The medium goes while the nested window is still open, so a check made before that window
    // opened would miss it. The inner lambda captures by copy because slot and answer are
    // parameters of a call that has returned by the time it runs.
    const auto removeSlot = [&](std::uint32_t slot, ui::Answer answer) {
        return [=, this](Dialog& nested) {
            Meanwhile([&] { tapeServer.Remove("FS1", {1, slot - 1}); });
            nested.Click(answer);
        };
    };
    Select(Slot(4));
    RunInVain(Command::Load, [&](Dialog& dialog) { dialog.Ok(removeSlot(4, ui::Answer::Ok), Box(Text::MediumGone)); });
    Select(Slot(5));
    RunInVain(Command::Load, [&](Dialog& dialog) {
        // The medium still exists but now sits in drive 3; {1, 4} is slot 5 counted from 0. Having
        // left its slot counts as gone too.
        Meanwhile([&] { tapeServer.Change("FS1", [](auto& site) { site.Load({1, 4}, 3); }); });
        dialog.Ok(Confirm, Box(Text::MediumGone));
    });
    Select(Slot(2));
    RunInVain(Command::Copy, [&](Dialog& dialog) {
        dialog.Choose(kCandidates, Item(Slot(3)));
        // This time the target vanishes, behind the overwrite question, so the second medium has
        // to be looked up again as well as the selected one.
        dialog.Ok(removeSlot(3, ui::Answer::Yes), Box(Text::MediumGone));
    });
}

TEST_F(MediaDialogs, TheRequestGoesToTheServerThatTheDialogWasOpenedFor)
{
    site::AddServer("FS2").InstallProduct().RunTapeServer().LogIn();
    StartOnDemoServer();
    // Taken before the second window opens, because Document() follows the newer window
    // afterwards, as the check for FS2 shows.
    CTSMDIChildWnd& first = ServerWindow();
    Select(MediumInDrive(5));
    const auto ejectAfterAnotherWindowOpens = [&](Dialog& dialog) {
        auto client = desktop::DdeConversation::Connect("UNITDESK", "Tape Server").value();
        client.PokeWord("Execute Type", 1);
        client.Poke("Default Server", "FS2");
        client.PokeWord("Access Type", 0);
        client.PokeWord("View Type", 0);
        Meanwhile([&] { EXPECT_TRUE(client.Execute("open")); });
        EXPECT_EQ(Document().ServerName(), "FS2");
        dialog.Ok();
    };
    user.Run(Command::Eject, ejectAfterAnotherWindowOpens, Succeeded(Text::ResultEject));
    // A Thing finds its node in whichever document it is given. That the first window has lost the
    // medium shows that FS1 carried out the eject, although FS2's window had opened meanwhile.
    EXPECT_EQ(MediumInDrive(5)(first.Document()), nullptr);
}

TEST_F(MediaDialogs, CopyAsksBeforeItOverwritesAndCompareDoesNot)
{
    StartOnDemoServer();
    Select(MediumInDrive(5));
    const auto copyOntoNamed = [&](Dialog& dialog) {
        const QStringList offered = dialog.Items(kCandidates);
        // Not offered as targets are the source itself, the protected medium of slot 6 and the
        // dismounted one of slot 10.
        for (const Thing& unfit : {MediumInDrive(5), Slot(6), Slot(10)})
            EXPECT_THAT(offered, Not(Contains(Item(unfit))));
        dialog.Choose(kCandidates, Item(Slot(3)));
        dialog.Click(1098);
        // Answering No returns to the dialog with its choices intact, so the second OK asks again.
        dialog.Ok(Box(Text::ConfirmOverwrite, ui::Answer::No));
        dialog.Ok(Box(Text::ConfirmOverwrite, ui::Answer::Yes));
    };
    user.Run(Command::Copy, copyOntoNamed, Succeeded(Text::ResultCopy));
    EXPECT_EQ(tapeServer.LastRequest(), Request(9, "00 05 FFFFFFFF  00 01 02000000  0400"));

    // No overwrite question is expected here: the copy goes onto the blank medium of drive 4, and
    // a comparison writes nothing.
    const auto pick = [&](Thing second) {
        return [=, this](Dialog& dialog) {
            dialog.Choose(kCandidates, Item(second));
            dialog.Ok();
        };
    };
    Select(MediumInDrive(5));
    user.Run(Command::Copy, pick(MediumInDrive(4)), Succeeded(Text::ResultCopy));
    EXPECT_EQ(tapeServer.LastRequest(), Request(9, "00 05 FFFFFFFF  00 04 FFFFFFFF  0000"));

    // A medium in a changer's drive is named by its slot, and a protected one can be read.
    Select(Slot(1));
    user.Run(Command::Compare, pick(Slot(6)), Failed(Text::ResultCompare, tape::Status::MediaDiffer));
    EXPECT_EQ(tapeServer.LastRequest(), Request(10, "00 01 00000000  00 01 05000000  0200"));
}

TEST_F(MediaDialogs, ASimpleAdapterNeedsASecondOne)
{
    StartOnDemoServer();
    Select(Slot(1, 7));
    RunInVain(Command::Compare, [&](Dialog& dialog) {
        // The other slot of changer 7 is left out, while a slot of changer 1 is offered.
        EXPECT_THAT(dialog.Items(kCandidates), AllOf(Contains(Item(Slot(2))), Not(Contains(Item(Slot(2, 7))))));
        dialog.Choose(kCandidates, Item(MediumInDrive(5)));
        // Drive 5 holds the second medium, not the selected one, so both devices must be checked
        // for being busy.
        Meanwhile([&] { tapeServer.SetBusy("FS1", 5); });
        dialog.Ok(Box(Text::DeviceBusy));
    });
}

TEST_F(MediaDialogs, ASmallServerRefusesWhatItHasNoDevicesFor)
{
    site::AddServer("FS2").InstallProduct().RunTapeServer().LogIn();
    // FS2 gets one adapter and one drive with a medium, and no changer.
    tapeserver::Setup("FS2").AddAdapter(0, tape::Bus::Isa).AddDrive({.number = 0}).Put({0}, {.name = "ALONE"});
    StartOnDemoServer();
    user.Do([&] { twtest::Window(&ServerWindow()).Choose(CServerBar::kServerBox, "FS2"); });

    user.Do([&] { OpenChangerSlotDialog(Document()); }, Box(Text::ServerHasNoChanger));
    Select(MediumInDrive(0));
    RunInVain(Command::Copy, Box(Text::NeedsSecondAdapter));
    // With a second adapter the first refusal falls away. The new adapter has no drives, so the
    // next reason is that there is no other medium.
    Meanwhile([&] { tapeServer.Change("FS2", [](auto& site) { site.AddAdapter(1); }); });
    Select(MediumInDrive(0));
    RunInVain(Command::Copy, Box(Text::NoMediumToCopyTo));
    RunInVain(Command::Compare, Box(Text::NoMediumToCompare));
}

TEST_F(MediaDialogs, ImportWithoutASelectionOffersEachChangersFreeSlots)
{
    StartOnDemoServer();
    user.Do([&] { Document().SetSelection(nullptr); });
    const auto import = [&](Dialog& dialog) {
        EXPECT_THAT(dialog.Items(kSlots), ElementsAre("12", "18", "19", "20"));
        dialog.Choose(kChangers, Item(Changer(7)));
        EXPECT_THAT(dialog.Items(kSlots), testing::IsEmpty());
        EXPECT_FALSE(dialog.IsEnabled(ui::Answer::Ok));
        dialog.Choose(kChangers, Item(Changer(1)));
        dialog.Choose(kSlots, "19");
        // Choosing the same changer again must not reset the slot: the request carries 12 in
        // hexadecimal, which is 18, the index of slot 19.
        dialog.Choose(kChangers, Item(Changer(1)));
        dialog.Ok();
    };
    user.Run(Command::Import, import, Succeeded(Text::ResultImport));
    EXPECT_EQ(tapeServer.LastRequest(), Request(14, "01 FF 12000000"));
}

} // namespace
} // namespace unitdesk
