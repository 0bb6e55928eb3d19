/*
 * Runs the dialogs that open, delete and save job scripts on a server directory with whole
 * scripts, cut ones and a text file. The fixture creates the files and starts the program; the
 * tests then answer the dialogs with responders, many of them made by Enter, and check the
 * results, the boxes and the files left behind. The dialogs show the server's directory as drive
 * Z:, but a result comes back as a path on the server, and after a test the last drive must be
 * free again.
 */
#include "platform/base/faults.h"
#include "platform/dos/drives.h"
#include "platform/dos/files.h"
#include "standins/twnet/scripts.h"
#include "twstatus/app/scripts/script_commands.h"
#include "twstatus/app/scripts/script_dialog.h"
#include "twstatus/app/scripts/script_save_dialogs.h"
#include "twstatus/testing/twstatus_test.h"

namespace twstatus {
namespace {

using jobs::JobType;
using testing::ElementsAre;
using enum CFileDialog::ControlId;
using enum CTWFileDlg::ControlId;

std::string ScriptOf(JobType type, const std::string& description)
{
    return std::string(base::AsText(jobs::JobScript{{.description = description}, {.type = type}}.Encode()));
}

// Whatever follows the name is handed on to Ok as the answers to the boxes it opens; with nothing
// there, as in Enter("head"), no box is expected.
template <class... Then>
twtest::Responder Enter(const QString& name, Then... then)
{
    return [=](Dialog& dialog) {
        dialog.Type(kFileName, name);
        dialog.Ok(then...);
    };
}

class Scripts : public TwstatusTest {
protected:
    Scripts()
    {
        // SHORT and HEAD lie on either side of a limit: 511 bytes are not taken for a script,
        // while 512 are enough for that but hold no job to open.
        AddProductServer("FS1")
            .LogIn()
            .AddFile("SYS:TARNWELL\\NIGHTLY.TWS", ScriptOf(JobType::ServerBackup, "Every night"))
            .AddFile("SYS:TARNWELL\\PRUNE.TWS", ScriptOf(JobType::PruneDatabase, "Tidy up"))
            .AddFile("SYS:TARNWELL\\SHORT.TWS", ScriptOf(JobType::Archive, "Cut off").substr(0, 511))
            .AddFile("SYS:TARNWELL\\HEAD.TWS", ScriptOf(JobType::Archive, "No job").substr(0, 512))
            .AddFile("SYS:TARNWELL\\NOTES.TXT", std::string(600, 'x'))
            .AddFile("SYS:TARNWELL\\OLD\\RESCUE.TWS", ScriptOf(JobType::Recover, "From tape"));
        // A fatal assertion cannot be used in a constructor, because it contains a return
        // statement.
        EXPECT_TRUE(Start());
    }
    void TearDown() override { EXPECT_EQ(dos::GetDriveStatus(dos::kLastDrive)->kind, dos::DriveKind::Free); }

    // Empty if the dialog was cancelled or the chosen file gave no job.
    std::optional<OpenedScript> Open(const twtest::Responder& responder)
    {
        std::optional<OpenedScript> opened;
        user.Do([&] { opened = OpenJobScript(&Frame(), "FS1"); }, responder);
        return opened;
    }
};

TEST_F(Scripts, ThePreviewFollowsTheSelectedFile)
{
    user.Run(Command::OpenScript, [&](Dialog& dialog) {
        // Job type and description with a bar between them, and "|icon" at the end while the icon
        // is visible. A file that is no script has an empty type, so its text starts with the bar.
        const auto preview = [&] {
            return dialog.Text(kJobType) + '|' + dialog.Text(kDescription) +
                   (dialog.IsVisible(kJobIcon) ? "|icon" : "");
        };
        EXPECT_THAT(dialog.Items(kFiles), ElementsAre("HEAD.TWS", "NIGHTLY.TWS", "PRUNE.TWS", "SHORT.TWS"));
        dialog.Choose(kFiles, "NIGHTLY.TWS");
        EXPECT_EQ(preview(), "Backup|Every night|icon");
        dialog.Choose(kFiles, "SHORT.TWS");
        EXPECT_EQ(preview(), '|' + TWLOADSTRING(Text::PreviewOfNoScript));
        dialog.Choose(kFiles, "PRUNE.TWS");
        EXPECT_EQ(preview(), "DB Prune|Tidy up");
        // Changing the file type fills the list anew and drops the selection, which empties the
        // preview.
        dialog.Choose(kFileTypes, "All Files");
        EXPECT_EQ(preview(), "|");
        EXPECT_THAT(dialog.Items(kFiles), testing::Contains("NOTES.TXT"));
        dialog.Click(kHelp);
        dialog.Cancel();
    });
    EXPECT_EQ(helpRequests.at(0).context, 1520U);
}

TEST_F(Scripts, OpeningGivesTheJobItsCommandAndItsPathOnTheServer)
{
    const auto opened = Open([](Dialog& dialog) {
        dialog.DoubleClick(kDirectories, "OLD");
        EXPECT_EQ(dialog.Text(kDirectory), "Z:\\OLD");
        // Double-clicking a file also ends the dialog, so no Ok follows.
        dialog.DoubleClick(kFiles, "RESCUE.TWS");
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->command, jobs::ScriptCommand::Recover);
    EXPECT_EQ(opened->path, "FS1/SYS:TARNWELL\\OLD\\RESCUE.TWS");

    // The extension is added where it is missing. In the second name the first ".." leads from OLD
    // to the root of Z: and the other one stays there, so the file is found in the home directory.
    // A full network path works as well.
    for (const char* name : {"nightly", "old\\..\\..\\NIGHTLY.TWS", "\\\\FS1\\SYS\\TARNWELL\\NIGHTLY"})
        EXPECT_EQ(Open(Enter(name)).value().command, jobs::ScriptCommand::Backup) << name;
}

TEST_F(Scripts, WhatIsNoScriptOpensNothing)
{
    EXPECT_FALSE(Open(Enter("gone", Box("Z:\\GONE.TWS does not exist."))));
    EXPECT_FALSE(Open(Enter("short", Box("Z:\\SHORT.TWS is not a job script."))));
    EXPECT_FALSE(Open(Enter("head")));
    EXPECT_FALSE(Open([](Dialog& dialog) {
        // A missing directory leaves the dialog open, so this case needs a Cancel, unlike the
        // three above.
        Enter("nowhere\\a", Box(Text::DirectoryMissing, ui::Answer::Ok, "Z:\\NOWHERE\\A"))(dialog);
        dialog.Cancel();
    }));
}

TEST_F(Scripts, ANameThatTheCodePageCannotHoldIsRefusedAndMatchesNothing)
{
    for (const Command command : {Command::OpenScript, Command::DeleteScript}) {
        user.Run(command, [](Dialog& dialog) {
            // If the character became a question mark, the name would be the pattern PRUN?.TWS,
            // which fits PRUNE.TWS. So the list must stay as it was and the file must survive.
            dialog.Type(kFileName, "PRUNΩ.TWS");
            dialog.Ok(Box(Text::CharacterRefused, ui::Answer::Ok, "the character “Ω” (U+03A9)"));
            EXPECT_TRUE(dialog.HasFocus(kFileName));
            EXPECT_THAT(dialog.Items(kFiles), ElementsAre("HEAD.TWS", "NIGHTLY.TWS", "PRUNE.TWS", "SHORT.TWS"));
            dialog.Cancel();
        });
    }
    EXPECT_TRUE(dos::Exists("FS1/SYS:TARNWELL\\PRUNE.TWS"));
}

TEST_F(Scripts, WithoutAHomeTheDialogStartsInTheSystemDirectory)
{
    site::AddLocalFile("C:\\WINDOWS\\SYSTEM\\A.DRV", "");
    // FS9 does not exist on this site, so there is no home directory to start in.
    Frame().ShowCurrentServer("FS9");
    user.Run(Command::OpenScript, [](Dialog& dialog) {
        EXPECT_EQ(dialog.Text(kDirectory), "C:\\WINDOWS\\SYSTEM");
        dialog.Cancel();
    });
}

TEST_F(Scripts, DeletingAsksFirstAndSaysSoWhenItCannot)
{
    // Cancel has to come first, since Ok removes the file that both rounds ask about.
    for (const ui::Answer answer : {ui::Answer::Cancel, ui::Answer::Ok}) {
        user.Run(Command::DeleteScript, Enter("prune"), Box(Text::AskDeleteScript, answer, "Z:\\PRUNE.TWS"));
        EXPECT_EQ(dos::Exists("FS1/SYS:TARNWELL\\PRUNE.TWS"), answer == ui::Answer::Cancel);
    }

    site::Server("FS1").AddUser("PAT").LogIn("PAT");
    // PAT is asked like anyone else, but the deletion fails, which brings the second box.
    user.Run(Command::DeleteScript, Enter("nightly"), Box(Text::AskDeleteScript, ui::Answer::Ok, "Z:\\NIGHTLY.TWS"),
             Box(Text::ScriptNotDeleted, ui::Answer::Ok, "Z:\\NIGHTLY.TWS"));
    EXPECT_TRUE(dos::Exists("FS1/SYS:TARNWELL\\NIGHTLY.TWS"));
}

TEST_F(Scripts, SavingWritesAScriptThatLoadsAgain)
{
    ScriptSaveDialogs dialogs(&Frame());
    std::string path;
    // The path is shared by both saves. It is empty for the first, which asks for a file name; the
    // second finds it filled in and shows a box with that path instead.
    const auto save = [&] { SaveJobToScript(dialogs, "FS1", &path, {.type = JobType::ServerBackup, .onHold = true}); };

    user.Do(save, Enter("nightly", Box(Text::AskReplaceFile, ui::Answer::Yes, "Z:\\NIGHTLY.TWS")));
    EXPECT_EQ(path, "FS1/SYS:TARNWELL\\NIGHTLY.TWS");
    const auto script = twnet::TWLOADQUEUEJOBFROMSCRIPT2(path).value();
    EXPECT_TRUE(script.job.onHold);
    // The job passed in has no description; this one is from the script that was replaced.
    EXPECT_EQ(script.header.description, "Every night");

    base::FailNext("SaveFile");
    user.Do(save, Box("FS1/SYS:TARNWELL\\NIGHTLY.TWS"), BoxWith("could not be saved"));
}

} // namespace
} // namespace twstatus
