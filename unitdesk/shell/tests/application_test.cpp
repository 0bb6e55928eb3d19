/*
 * Drives the whole program from start to exit: its switches, start-up failures, menu commands,
 * recent files, the Open dialog and help. Tests start it with Start, act through the simulated
 * operator in `user`, and compare windows, boxes and the recorded launches and help requests with
 * what they expect. Several call Start twice, because what they check is what one run leaves for
 * the next. Failures are arranged just before the call that is to meet them.
 */
#include "platform/base/faults.h"
#include "platform/base/format.h"
#include "testing/core/disk_waits.h"
#include "testing/core/full_disk.h"
#include "unitdesk/shell/support/settings.h"
#include "unitdesk/testing/unitdesk_test.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

using namespace std::chrono_literals;
using desktop::HelpCommand;
using testing::ElementsAre;

namespace unitdesk {
namespace {

using Application = UnitdeskTest;

desktop::HelpRequest Help(HelpCommand command, std::uint32_t context = 0)
{
    return {"UNITDESK.HLP", command, context};
}

TEST_F(Application, SwitchesDecideSplashAndFirstWindow)
{
    // The debug switch drops the splash but keeps the first window, the spawn switch drops both,
    // and -xt drops just the window.
    const struct {
        QStringList arguments;
        base::Milliseconds splash;
        std::size_t windows;
    } cases[] = {{{}, 3s, 1}, {{"-Debug"}, 0s, 1}, {{"-SPAWN"}, 0s, 0}, {{"-xt"}, 3s, 0}};
    for (const auto& [arguments, splash, windows] : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        // The clock runs on from case to case, so only the difference across Start is the splash
        // time.
        const auto before = clock.Ticks();
        Start(arguments);
        EXPECT_EQ(clock.Ticks() - before, splash);
        EXPECT_EQ(Frame().Children().size(), windows);
        EXPECT_TRUE(Frame().isMaximized());
    }
}

TEST_F(Application, AStartWaitsForNoDisk)
{
    site::AddServer("FS1").InstallProduct().RunTapeServer().LogIn();
    site::AddServer("FS2").RunTapeServer().LogIn();
    Start({"-d"}); // the tape server makes its tables on a new site
    Exit();
    // Counting starts after a complete first run, so the making of the tables is not held against
    // the second start.
    const twtest::DiskWaits waits;
    Start({"-d"});
    EXPECT_EQ(waits.Count(), 0);
}

TEST_F(Application, EndsWithItsOneMessageWithoutResources)
{
    base::FailNext("LoadLibrary");
    // The text is written out here because it cannot come from the resources that failed to load.
    user.Do([] { EXPECT_FALSE(CUDApp({}).InitInstance()); },
            Box("Unable to load resources!  Program execution will be aborted."));
}

TEST_F(Application, EndsWithAMessageWithoutASite)
{
    user.Do([] { EXPECT_FALSE(CUDApp({}).InitInstance()); }, BoxWith("mksite"));
}

TEST_F(Application, ShowsAboutAndStartsTheCueCards)
{
    Start({"-spawn"});
    user.Run(Command::AppAbout, [](Dialog& about) { about.Ok(); });
    user.Run(Command::CueCards);
    EXPECT_THAT(launches, ElementsAre(desktop::Launch{"HALCUE.EXE", {"[Device~10]"}}));

    // Running out of memory has a text of its own; a missing file gets the general failure text.
    base::FailNext("WinExec", desktop::kOutOfMemory);
    user.Run(Command::CueCards, Box(Text::CueCardsNoMemory));
    base::FailNext("WinExec", desktop::kFileNotFound);
    user.Run(Command::CueCards, Box(Text::CueCardsFailed));
}

TEST_F(Application, AFileNamesAWindowAndIsOfferedAgainUntilItIsGone)
{
    const QString path = QString::fromStdString(base::SiteDirectory() / "Library");
    const auto pickFile = [&](Dialog& dialog) {
        dialog.Widget()->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        dialog.Click("Open");
    };
    Start({"-spawn"});
    ASSERT_TRUE(QFile(path).open(QFile::WriteOnly));
    EXPECT_FALSE(user.CanRun(Command::RecentFile1));
    user.Run(Command::FileOpen, pickFile);
    // The file is open already, so choosing it again leaves one window.
    user.Run(Command::RecentFile1);
    ASSERT_EQ(Frame().Children().size(), 1);
    EXPECT_EQ(Frame().ActiveChild()->windowTitle(), "Library");

    Start({"-spawn"});
    EXPECT_EQ(Frame().Commands().Action(Command::RecentFile1)->text(), "&1 " + path);
    QFile::remove(path);
    // With the file gone the operator is told its path, no window opens, and the entry is empty
    // once the program has ended.
    user.Run(Command::RecentFile1, BoxWith(path));
    EXPECT_THAT(Frame().Children(), testing::IsEmpty());
    Exit();
    EXPECT_EQ(ProgramProfile().GetString("Recent File List", "File1"), "");
}

TEST_F(Application, ARecentFileThatCannotBeStoredIsToldOfAtTheEnd)
{
    const QString path = QString::fromStdString(base::SiteDirectory() / "Library");
    ASSERT_TRUE(QFile(path).open(QFile::WriteOnly));
    Start({});
    Exit();
    Start({"-spawn"});
    const QString told = base::FormatText(
        LoadResString(Text::SettingsOnFullDisk), "UNITDESK.INI", "C:\\WINDOWS",
        "Files could not be written in the site's directory, " +
            QString::fromStdString(std::filesystem::canonical(base::SiteDirectory())) +
            ", because one of them would grow beyond the file size limit that this program was started with. Start "
            "it again without that limit.");
    {
        // Spans both the choice of the file and the exit, and ends before the profile is read
        // back.
        const twtest::FullDisk full;
        user.Run(Command::FileOpen, [&](Dialog& dialog) {
            dialog.Widget()->findChild<QLineEdit*>("fileNameEdit")->setText(path);
            dialog.Click("Open");
        });
        user.Do([this] { Exit(); }, Box(told));
    }
    EXPECT_EQ(ProgramProfile().GetString("Recent File List", "File1"), "");
}

TEST_F(Application, TheOpenDialogShowsTheSizeTypeAndDateOfItsFiles)
{
    const QString directory = QString::fromStdString(base::SiteDirectory());
    const auto look = [&](Dialog& dialog) {
        static_cast<QFileDialog*>(dialog.Widget())->setDirectory(directory);
        const auto* files = dialog.Widget()->findChild<QTreeView*>("treeView");
        // Qt reads the directory in the background, so the rows have to be awaited before the
        // columns can be measured.
        ASSERT_TRUE(QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) > 0; }));
        user.Settle();
        const QHeaderView* header = files->header();
        // What the texts of a column need; the tree hides this behind its own.
        const QAbstractItemView* texts = files;
        // Column 0 holds the name and is left out; size, type and date must fit, and all columns
        // together must not need scrolling sideways.
        for (int column = 1; column < header->count(); ++column)
            EXPECT_GE(header->sectionSize(column), texts->sizeHintForColumn(column)) << column;
        EXPECT_LE(header->length(), files->viewport()->width());
        dialog.Close();
    };
    Start({"-spawn"});
    user.Run(Command::FileOpen, look);
}

TEST_F(Application, PromptsAndRoutesHelp)
{
    Start({"-spawn"});
    twtest::Window frame(&Frame());
    frame.Press(Qt::ALT | Qt::Key_F, [this](twtest::Window& menu) {
        // Opening the menu highlights its first item, whose prompt replaces the idle one until the
        // menu is left.
        EXPECT_EQ(Frame().StatusBar().PaneText(0), LoadResString(Command::FileNew));
        menu.Press(Qt::Key_F1);
    });
    EXPECT_EQ(Frame().StatusBar().PaneText(0), LoadResString(Text::IdlePrompt));

    user.Run(Command::ContextHelp);
    user.Do([this] { twtest::ClickAt(Frame().Area().viewport(), {50, 50}); });
    EXPECT_THAT(helpRequests, ElementsAre(Help(HelpCommand::Index), Help(HelpCommand::Context, 20)));
}

} // namespace
} // namespace unitdesk
