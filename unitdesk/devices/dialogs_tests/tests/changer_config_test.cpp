/*
 * Regroups the devices of a simulated tape server through the Configure dialog, and checks what
 * that leaves in DECKHUB.CFG, in its backup DECKHUB.QRX, in the boxes shown and in the status
 * view. A test starts on the demo server, runs the command with a function that plays the
 * operator, and then reads the files. A save that succeeds keeps a fixed order: the questions, the
 * backup, the new file, and last the request that makes the server read it. The failure tests
 * break this order at one step and check what the earlier steps left.
 */
#include "platform/base/faults.h"
#include "platform/base/files.h"
#include "testing/core/small_disk.h"
#include "unitdesk/devices/dialogs_tests/tests/dialogs_test.h"
#include "unitdesk/shell/views/status_table.h"

using testing::ElementsAre;
using testing::HasSubstr;
using ui::Answer;

namespace unitdesk {
namespace {

constexpr int kGroups = 6185;
constexpr int kMembers = 6186;
constexpr int kFree = 6188;
constexpr int kNewGroup = 6028;
constexpr int kDeleteGroup = 6029;
constexpr int kAdd = 6190;
constexpr int kRemove = 6030;
constexpr int kName = 6033;

/// The demo has the groups LIBRARY (changer 1), VAULT (changer 7) and DESK (drives 4 and 5); drive 6 is free.
class ChangerConfig : public DialogsTest {
protected:
    static base::HostPath Path(const std::string& extension)
    {
        return site::Server("FS1").Locate("SYS:TARNWELL\\NLM\\DECKHUB." + extension);
    }

    // A file that cannot be loaded reads as "none", so that a test can state the absence of a
    // backup with an ordinary comparison.
    static std::string File(const std::string& extension) { return base::LoadFile(Path(extension)).value_or("none"); }

    static void NewGroup(Dialog& dialog, const QString& name)
    {
        dialog.Click(kNewGroup, [&](Dialog& naming) {
            naming.Type(kName, name);
            naming.Ok();
        });
    }

    /// Answers the two questions, and expects the boxes that follow.
    template <class... Then>
    static void Save(Dialog& dialog, Then... then)
    {
        // The first question comes only while a device is left without a group, as drive 6 is in
        // the untouched demo. Tests that give every device a group answer the second question
        // alone and cannot use this helper.
        dialog.Ok(Box(Text::ConfirmFreeDevices, Answer::Yes), Box(Text::ConfirmSaveGroups), then...);
    }

    QString GroupInStatusView(const Thing& device) const { return CStatusColumnWnd::CellsOf(Node(device)).value(0); }
};

// Empties VAULT and DESK, and moves the drives of DESK to a new group. Only LIBRARY and NIGHT
// still have devices at the end, so the file must list two groups and leave its third entry blank.
TEST_F(ChangerConfig, SavingRewritesTheGroupsAndKeepsTheRest)
{
    StartOnDemoServer();
    const std::string old = File("CFG");
    const auto regroup = [&](Dialog& dialog) {
        EXPECT_THAT(dialog.Items(kGroups), ElementsAre("LIBRARY", "VAULT", "DESK"));
        EXPECT_THAT(dialog.Items(kFree), ElementsAre(Item(Drive(6))));
        dialog.Choose(kGroups, "VAULT");
        // A double click on a member takes it out of the chosen group, and one on a free device
        // puts it in. A drive must therefore pass through the free list before it can join another
        // group.
        dialog.DoubleClick(kMembers, Item(Changer(7)));
        dialog.Choose(kGroups, "DESK");
        dialog.DoubleClick(kMembers, Item(Drive(4)));
        dialog.DoubleClick(kMembers, Item(Drive(5)));
        // The new group becomes the chosen one, so the next double clicks add to NIGHT. Drive 5
        // goes in before drive 4, and the file keeps that order as scsiid-54.
        NewGroup(dialog, "NIGHT");
        dialog.DoubleClick(kFree, Item(Drive(5)));
        dialog.DoubleClick(kFree, Item(Drive(4)));
        Save(dialog, Box(Text::ConfigBackedUp));
    };
    user.Run(Command::Configure, regroup, Succeeded(Text::ResultReadConfiguration));

    EXPECT_EQ(tapeServer.LastRequest(), Request(11));
    // The backup is the previous file, byte for byte.
    EXPECT_EQ(File("QRX"), old);
    // The list of groups and the section of LIBRARY are written anew, while everything from the
    // old [NLM2] on must come through unchanged. NLM2 is now a standard group that needs no
    // section, yet the old section of that name stays.
    EXPECT_EQ(File("CFG"), "[NLM]\r\nNLM1=changer section-NLM1\r\nNLM2=standard group-NIGHT board-SCSI0 scsiid-54\r\n"
                           "NLM3=\r\n\r\n"
                           "[NLM1]\r\nGROUP=LIBRARY\r\nCHANGER=1\r\nSCSILIST=23\r\nBOARD=SCSI0\r\n"
                           "CLEANTAPE=DISABLED\r\nCLEANING_TIMEOUT=300\r\nCLEANING_RETRY_INTERVAL=60\r\n"
                           "AUTOMOUNT=ENABLED\r\nBARCODE=ENABLED\r\nINITTAPE=DISABLED\r\nINITDRIVE=DISABLED\r\n"
                           "AUTOINIT_THRESHOLD=0\r\n\r\n" +
                               old.substr(old.find("[NLM2]")));
    // The view shows what the server reports after it has read the file, so these lines cover the
    // whole way round. Changer 7 was freed and has no group any more.
    EXPECT_EQ(GroupInStatusView(Changer(1)), "LIBRARY");
    EXPECT_EQ(GroupInStatusView(Drive(4)), "NIGHT");
    EXPECT_EQ(GroupInStatusView(Changer(7)), LoadResString(Text::NoDeviceGroup));
}

// With no file to start from, the groups come from the device records alone. There is nothing to
// back up, so a different box appears and no QRX file is made.
TEST_F(ChangerConfig, WritesWhatTheServerReportedIntoANewFile)
{
    std::filesystem::remove(Path("CFG"));
    // The line break inside the group name of drive 9 would split an entry of the file in two, so
    // it has to be dropped: "ST\r\nACK" is written as STACK. Drive 6 gets a group so that no
    // device is free.
    tapeserver::Setup("FS1")
        .AddDrive({.number = 9, .scsiId = 6, .group = "ST\r\nACK", .stacker = true})
        .Edit(6, [](auto& drive) { drive.group = "LIBRARY"; })
        .Edit(1, [](auto& changer) { changer.cleanTapeFirst = 3; });
    StartOnDemoServer();
    const auto save = [](Dialog& dialog) { dialog.Ok(Box(Text::ConfirmSaveGroups), Box(Text::NoConfigFileYet)); };
    user.Run(Command::Configure, save, Succeeded(Text::ResultReadConfiguration));

    EXPECT_EQ(File("QRX"), "none");
    // The three groups of the demo take the entries NLM1 to NLM3, which leaves NLM4 for the
    // stacker.
    EXPECT_THAT(File("CFG"), HasSubstr("NLM4=stacker group-STACK board-SCSI0 scsiid-6\r\n"));
    // SCSILIST is still 23, as in the test above, although drive 6 reports LIBRARY as well.
    // CLEANTAPE changes from DISABLED to numbers because the changer now has a first cleaning
    // tape.
    EXPECT_THAT(File("CFG"),
                HasSubstr("GROUP=LIBRARY\r\nCHANGER=1\r\nSCSILIST=23\r\nBOARD=SCSI0\r\nCLEANTAPE=3 0\r\n"));
}

// The save must fail at the backup, its first write, with a message that names the site's
// directory. The loop fills the disk in two ways: with no space left, and with no inode left.
TEST_F(ChangerConfig, GroupsThatAFullSiteKeepsFromBeingSavedNameTheSiteNotAnUnreachableDirectory)
{
    StartOnDemoServer();
    const std::string old = File("CFG");
    for (const bool inodes : {false, true}) {
        const auto answer = twtest::OnFullSite(inodes, [&] {
            // Asked for inside the function, because the full site is in place only while it runs.
            const std::string site = std::filesystem::canonical(base::SiteDirectory()).string();
            user.Run(Command::Configure, [&](Dialog& dialog) {
                Save(dialog, twtest::BoxWith(QString::fromStdString("in the site's directory, " + site + ",")));
            });
            // Only a number comes back from the function, so an expectation that failed inside is
            // turned into 1 and checked again outside.
            return testing::Test::HasFailure() ? 1 : 0;
        });
        ASSERT_TRUE(answer.has_value()) << "no disk can be mounted here";
        EXPECT_EQ(*answer, 0) << (inodes ? "without a free inode" : "full");
    }
    EXPECT_EQ(File("CFG"), old);
}

// Tries each combination that a group refuses. Drive 9 is a stacker, and drive 10 differs from the
// drives of DESK in its technology.
TEST_F(ChangerConfig, OnlyLikeDrivesShareAGroup)
{
    tapeserver::Setup("FS1")
        .AddDrive({.number = 9, .scsiId = 6, .stacker = true})
        .AddDrive({.number = 10, .scsiId = 0, .technology = tape::Technology::QuarterInch});
    StartOnDemoServer();
    RunInVain(Command::Configure, [&](Dialog& dialog) {
        // A refusal must leave the device in the free list, not just show the box.
        const auto refused = [&](const Thing& device, Text objection) {
            dialog.Choose(kFree, Item(device));
            dialog.Click(kAdd, Box(objection));
            EXPECT_THAT(dialog.Items(kFree), testing::Contains(Item(device)));
        };
        // LIBRARY is the chosen group when the dialog opens, and it holds changer 1.
        refused(Drive(6), Text::ChangerNeedsOwnGroup);
        // Add works on the free list and Remove on the members, so choosing a member disables Add.
        // Once the only member is gone, Remove has nothing to work on either.
        dialog.Choose(kMembers, Item(Changer(1)));
        EXPECT_FALSE(dialog.IsEnabled(kAdd));
        dialog.Click(kRemove);
        EXPECT_FALSE(dialog.IsEnabled(kRemove));
        // The emptied group accepts the stacker, which then keeps others out just as the changer
        // did. It is taken out again so that it can be tried on DESK.
        dialog.DoubleClick(kFree, Item(Drive(9)));
        refused(Drive(6), Text::StackerNeedsOwnGroup);
        dialog.DoubleClick(kMembers, Item(Drive(9)));

        dialog.Choose(kGroups, "DESK");
        refused(Changer(1), Text::ChangerNeedsOwnGroup);
        refused(Drive(9), Text::StackerNeedsOwnGroup);
        // Drive 6 is on another adapter than drives 4 and 5. Drive 10 gets past that check and
        // fails on the model.
        refused(Drive(6), Text::GroupNeedsSameAdapter);
        refused(Drive(10), Text::GroupNeedsSameModel);
        dialog.Cancel();
    });
}

// Covers how a typed name is cleaned and shortened, what a name already in use does, and the limit
// of eight groups.
TEST_F(ChangerConfig, GroupsAreNamedAndDeleted)
{
    StartOnDemoServer();
    RunInVain(Command::Configure, [&](Dialog& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(kDeleteGroup));
        dialog.Click(kNewGroup, [](Dialog& naming) {
            // No character of this name is allowed, so nothing would remain of it and OK stays
            // disabled.
            naming.Type(kName, "/");
            EXPECT_FALSE(naming.IsEnabled(Answer::Ok));
            // Dropping the punctuation and the space leaves ABCDEFGHI, nine letters, of which the
            // first eight are kept.
            naming.Type(kName, "A/B C-D.E*F;GHI");
            naming.Ok();
        });
        EXPECT_EQ(dialog.Text(kGroups), "ABCDEFGH");
        // Names are compared without regard to case, so "desk" creates no second group but goes to
        // the existing DESK with its two drives.
        NewGroup(dialog, "desk");
        EXPECT_THAT(dialog.Items(kMembers), ElementsAre(Item(Drive(4)), Item(Drive(5))));

        // The three groups of the demo and ABCDEFGH make four, and these four bring the count to
        // eight. New Group is then disabled until one is deleted.
        for (const char* name : {"FIFTH", "SIXTH", "SEVENTH", "EIGHTH"})
            NewGroup(dialog, name);
        dialog.Click(kDeleteGroup, Box(Text::ConfirmDeleteGroup, Answer::No));
        EXPECT_FALSE(dialog.IsEnabled(kNewGroup));
        dialog.Click(kDeleteGroup, Box(Text::ConfirmDeleteGroup, Answer::Yes));
        EXPECT_TRUE(dialog.IsEnabled(kNewGroup));
        // Deleting EIGHTH makes the first group, LIBRARY, the chosen one.
        EXPECT_THAT(dialog.Items(kMembers), ElementsAre(Item(Changer(1))));
        dialog.Cancel();
    });
}

// Walks through the reasons for which OK stops, in the order in which they are checked: no group
// with devices, a server at work, the free devices, and the final question. Neither file may have
// been touched by then.
TEST_F(ChangerConfig, NothingIsWrittenUntilAllIsWell)
{
    StartOnDemoServer();
    // Sets the in-use flag in both calls, so the second one shows that a drive in use but idle
    // does not block the save.
    const auto useDrive = [&](tape::Operation operation) {
        Meanwhile([&] {
            tapeServer.Change("FS1", [&](auto& site) {
                site.Edit(2, [&](auto& drive) {
                    drive.deviceFlags |= tape::device_flag::kInUse;
                    drive.operation = operation;
                });
            });
        });
    };
    RunInVain(Command::Configure, [&](Dialog& dialog) {
        // Both loops run over lists read before the first change, so taking devices out does not
        // disturb them.
        for (const QString& group : dialog.Items(kGroups)) {
            dialog.Choose(kGroups, group);
            for (const QString& device : dialog.Items(kMembers))
                dialog.DoubleClick(kMembers, device);
        }
        dialog.Ok(Box(Text::NoGroupHasDevices));
        dialog.DoubleClick(kFree, Item(Drive(6)));
        useDrive(tape::Operation::Writing);
        dialog.Ok(Box(Text::ServerAtWork));
        useDrive(tape::Operation::Idle);
        dialog.Ok(Box(Text::ConfirmFreeDevices, Answer::No));
        dialog.Ok(Box(Text::ConfirmFreeDevices, Answer::Yes), Box(Text::ConfirmSaveGroups, Answer::Cancel));
    });
    EXPECT_EQ(File("QRX"), "none");
}

// A save writes twice, first the backup and then the new file. The last argument of FailNext says
// how many writes succeed before one fails, so the three rounds hit the first write, the second,
// and a third that must not happen.
TEST_F(ChangerConfig, WhicheverWriteFailsEachFileIsOldOrNew)
{
    ASSERT_TRUE(base::SaveFile(Path("QRX"), "earlier backup"));
    StartOnDemoServer();
    const std::string old = File("CFG");
    // The number of files in the directory is compared too, which would reveal a temporary file
    // left behind by a failed write.
    const auto files = [] {
        const std::filesystem::directory_iterator entries(Path("CFG").parent_path());
        return std::tuple(File("QRX"), File("CFG"), std::distance(entries, {}));
    };
    const auto fileCount = std::get<2>(files());

    base::FailNext("SaveFile", 1, 0);
    RunInVain(Command::Configure, [](Dialog& dialog) { Save(dialog, Box(Text::ConfigBackupFailed)); });
    EXPECT_EQ(files(), std::tuple("earlier backup", old, fileCount));

    base::FailNext("SaveFile", 1, 1);
    RunInVain(Command::Configure,
              [](Dialog& dialog) { Save(dialog, Box(Text::ConfigBackedUp), Box(Text::ConfigWriteFailed)); });
    // The backup had already succeeded, so it now holds the current groups in place of the earlier
    // backup, and the file itself is as it was.
    EXPECT_EQ(files(), std::tuple(old, old, fileCount));

    base::FailNext("SaveFile", 1, 2);
    user.Run(
        Command::Configure, [](Dialog& dialog) { Save(dialog, Box(Text::ConfigBackedUp)); },
        Succeeded(Text::ResultReadConfiguration));
    EXPECT_TRUE(base::HasPendingFaults()) << "there is no third write";
    // The unused fault would otherwise hit the next file saved.
    base::ClearFaults();
    EXPECT_EQ(File("QRX"), old);
    // CHANGER is the SCSI ID and not the device number: this is the section of changer 7, which
    // has ID 2 on board SCSI1.
    EXPECT_THAT(File("CFG"), HasSubstr("CHANGER=2\r\nSCSILIST=3\r\nBOARD=SCSI1\r\nCLEANTAPE=DISABLED\r\n"));
}

// Killed between writing the file and telling the server, the program leaves what a send that fails leaves: a file
// that holds the new groups and devices that do not. The server's next request, the restarted program's first, reads
// it.
TEST_F(ChangerConfig, GroupsThatTheServerWasNotToldOfReachItWithItsNextRequest)
{
    StartOnDemoServer();
    tapeServer.FailToSend(tapelink::kNotRunning);
    user.Run(Command::Configure, [&](Dialog& dialog) {
        NewGroup(dialog, "NIGHT");
        dialog.DoubleClick(kFree, Item(Drive(6)));
        // Drive 6 was the only free device, so the question about free devices does not come. Both
        // writes are done before the send fails.
        dialog.Ok(Box(Text::ConfirmSaveGroups), Box(Text::ConfigBackedUp), Box(Text::SendNotRunning));
    });
    ASSERT_THAT(File("CFG"), HasSubstr("group-NIGHT board-SCSI1 scsiid-"));
    // The server has not read the file yet, so its own record still shows no group.
    EXPECT_EQ(tapeserver::Hardware("FS1").Device(6).group, "");

    StartOnDemoServer();
    EXPECT_EQ(GroupInStatusView(Drive(6)), "NIGHT");
    EXPECT_EQ(GroupInStatusView(Drive(4)), "DESK");
}

TEST_F(ChangerConfig, AFailureLeavesTheFileAndNoMappedDrive)
{
    StartOnDemoServer();
    const std::string old = File("CFG");
    // Mapping takes a free letter and gives it back at once. If a failed save kept its letter, the
    // second call would return another one.
    const auto firstFreeDrive = [&] {
        const char drive = Document().MapServerDrive("SYS:");
        CTSDoc::UnmapServerDrive(drive);
        return drive;
    };
    const char drive = firstFreeDrive();

    base::FailNext("SaveFile");
    RunInVain(Command::Configure, [](Dialog& dialog) { Save(dialog, Box(Text::ConfigBackupFailed)); });
    // Without this file the dialog finds no server directory and stops before the backup, even
    // though the configuration file is still in its place.
    std::filesystem::remove(site::Server("FS1").Locate("SYS:PUBLIC\\DECKHUB.HOM"));
    RunInVain(Command::Configure, [](Dialog& dialog) { Save(dialog, Box(Text::NoServerDirectory)); });

    EXPECT_EQ(File("CFG"), old);
    EXPECT_EQ(firstFreeDrive(), drive);
}

} // namespace
} // namespace unitdesk
