/*
 * Drives server windows the way an operator would and checks what is then visible, enabled or
 * stored. A test first shapes the site, such as which servers run a tape server, then starts the
 * program, runs commands or clicks through user, and looks at the window, the frame or the
 * settings. Several tests start twice to prove what carries over from one run to the next. Where a
 * server's state changes after the start, the server box has to be entered or dropped down before
 * its list is compared.
 */
#include "unitdesk/testing/server_window_test.h"

#include "platform/base/faults.h"
#include "platform/base/format.h"
#include "platform/ui/application.h"
#include "testing/core/full_disk.h"
#include "unitdesk/shell/bars/server_bar.h"
#include "unitdesk/shell/servers/login_dialogs.h"
#include "unitdesk/shell/servers/server_dialog.h"
#include "unitdesk/shell/support/drawing.h"
#include "unitdesk/shell/support/help.h"
#include "unitdesk/shell/support/res_library.h"
#include "unitdesk/shell/support/settings.h"

#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

namespace unitdesk {
namespace {

// Window() wraps ServerWindow() anew on each call, so a test that starts again or opens a further
// window does not hold on to a wrapper of the old one.
class ServerWindows : public ServerWindowTest {
protected:
    twtest::Window Window() const { return twtest::Window(&ServerWindow()); }
    QStringList Servers() const { return Window().Items(CServerBar::kServerBox); }

    // Goes to the panes first so that the box really gains the focus, even if it had it before.
    // The tests rely on that to have the list read again and a vanished server replaced.
    void EnterServerBox()
    {
        user.Run(Command::DevicePanes);
        user.Run(Command::ServerBox);
    }
};

TEST_F(ServerWindows, ListsRunningTapeServersAndStartsWithTheLastOne)
{
    // Of these four only ALPHA meets both conditions, a running tape server and a login. IDLE has
    // no tape server, PAUSED holds the semaphore with 1 and must still be left out, and STRANGER
    // is attached without a login. FS1 is in the site already.
    site::AddServer("ALPHA").RunTapeServer().LogIn();
    site::AddServer("IDLE").LogIn();
    site::AddServer("PAUSED").HoldSemaphore(site::kTapeServerSemaphore, 1).LogIn();
    site::AddServer("STRANGER").RunTapeServer().Attach();
    Start({"-d"});
    EXPECT_THAT(Servers(), ElementsAre("ALPHA", "FS1"));
    EXPECT_EQ(Document().ServerName(), "ALPHA");
    EXPECT_TRUE(ServerWindow().isMaximized());

    // Chosen last, FS1 has to win at the second start although ALPHA stands first in the list.
    Window().Choose(CServerBar::kServerBox, "FS1");
    Start({"-d"});
    EXPECT_EQ(Document().ServerName(), "FS1");

    // Focus that comes back from the box's own closed list must not move the window, so FS1 stays
    // although its semaphore is gone. Entering the box then drops FS1 and goes on to ALPHA.
    site::Server("FS1").ReleaseSemaphore(site::kTapeServerSemaphore);
    QFocusEvent backFromList(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(Window().Get(CServerBar::kServerBox), &backFromList);
    EXPECT_EQ(Document().ServerName(), "FS1");
    EnterServerBox();
    EXPECT_THAT(Servers(), ElementsAre("ALPHA"));
    EXPECT_EQ(Document().ServerName(), "ALPHA");
}

TEST_F(ServerWindows, ListsAServerOnceTheOperatorHasLoggedInToIt)
{
    // The password is set in capitals and typed in small letters, so the login must not depend on
    // case.
    site::AddServer("FS3").SetPassword("SUPERVISOR", "SECRET").RunTapeServer();
    StartOnDemoServer();
    user.Run(Command::Servers, [](Dialog& servers) {
        servers.Choose(CServerDlg::kList, "FS3");
        servers.Click(CServerDlg::kLogin, [](Dialog& login) {
            login.Type(CLoginDlg::kPassword, "secret");
            login.Ok();
        });
        servers.Ok();
    });
    // There is no window manager to give the focus back.
    user.Show(&Frame());
    EnterServerBox();
    EXPECT_THAT(Servers(), ElementsAre("FS1", "FS3"));
}

TEST_F(ServerWindows, TheListThatDropsDownHoldsAServerLoggedInToWhileTheBoxHadTheFocus)
{
    // The box has the focus before FS3 exists, so entering it cannot have listed FS3. That leaves
    // the mouse press, which drops the list down, to find it.
    StartOnDemoServer();
    EnterServerBox();
    site::AddServer("FS3").RunTapeServer().LogIn();
    auto* box = Window().Get<QComboBox>(CServerBar::kServerBox);
    ASSERT_TRUE(box->hasFocus());
    user.Do([&] { QTest::mousePress(box, Qt::LeftButton); });
    EXPECT_THAT(Servers(), ElementsAre("FS1", "FS3"));
    user.Do([&] { box->hidePopup(); });
}

TEST_F(ServerWindows, TipsGoOnAfterTheServerListHasBeenOpen)
{
    StartOnDemoServer();
    // The list gets the release.
    auto* box = Window().Get<QComboBox>(CServerBar::kServerBox);
    // The box sees a press with no release, and the bar must not go on as if the button were still
    // held.
    user.Do([&] {
        QTest::mousePress(box, Qt::LeftButton);
        box->hidePopup();
    });

    const QWidget* button = Window().Get(Command::Filter);
    user.Do([&] { QCursor::setPos(button->mapToGlobal(button->rect().center())); });
    // Advancing the test's clock lets the delay before a tip run out without a real wait.
    user.Do([this] { clock.Advance(std::chrono::seconds(1)); });
    // Asserted and not just expected, since the next line dereferences the tip.
    ASSERT_TRUE(ServerWindow().ServerBar().Tip());
    EXPECT_EQ(ServerWindow().ServerBar().Tip()->TipText(), LoadResString(Command::Filter));
}

TEST_F(ServerWindows, TheMenuOffersRecentFiltersAndTheButtonShowsOneInForce)
{
    enum { kName = 1082, kShowAdapters = 1049, kPlainImage = 0, kFilteredImage = 10 };
    const auto image = [this] { return ServerWindow().ServerBar().GetButtonImage(0); };
    // A hidden action gives an empty text, so "" below means that the menu does not offer the
    // command.
    const auto item = [this](Command command) {
        const QAction* action = Frame().Commands().Action(command);
        return action->isVisible() ? action->text() : QString();
    };
    StartOnDemoServer();
    EXPECT_EQ(image(), kPlainImage);
    user.Run(Command::Filter, [](Dialog& filter) {
        filter.Type(kName, "Wk");
        filter.Click(kShowAdapters);
        filter.Ok();
    });
    EXPECT_EQ(image(), kFilteredImage);

    // The filters outlive the first start: Wk is now first and the default filter second, so item
    // 3 stays hidden. Choosing item 2 brings the default to the front and pushes Wk from 1 to 2,
    // which also puts the plain image back.
    StartOnDemoServer();
    EXPECT_EQ(item(Command::RecentFilter1), "&1 Wk");
    EXPECT_EQ(item(Command::RecentFilter3), "");
    EXPECT_EQ(image(), kFilteredImage);
    user.Run(Command::RecentFilter2);
    EXPECT_EQ(item(Command::RecentFilter2), "&2 Wk");
    EXPECT_EQ(image(), kPlainImage);
}

TEST_F(ServerWindows, AFurtherWindowBringsItsMenusAndLeavesTheOthersInSight)
{
    StartOnDemoServer();
    // Cascading ends the maximized state of the first window, and the further window must not
    // bring it back.
    user.Run(Command::WindowCascade);
    user.Run(Command::FileNew);
    EXPECT_FALSE(ServerWindow().isMaximized());
    EXPECT_TRUE(Tree().hasFocus());
    QStringList titles;
    for (const QAction* title : Frame().menuBar()->actions())
        titles << title->text();
    EXPECT_THAT(titles, ElementsAre("&File", "&Device", "&View", "&Window", "&Help"));
}

TEST_F(ServerWindows, WaitsEmptyUntilAServerRuns)
{
    site::Server("FS1").ReleaseSemaphore(site::kTapeServerSemaphore);
    Start({});
    EXPECT_THAT(tapeServer.Codes(), IsEmpty());
    // Looked up by its place, so the test also proves that the notice covers the middle of the
    // window.
    const QWidget* notice = ServerWindow().childAt(ServerWindow().rect().center());
    EXPECT_EQ(notice->accessibleName(), LoadResString(Text::NoTapeServer));
    // With the "or" inside EXPECT_FALSE both parts have to be false: one visible pane is enough to
    // fail.
    EXPECT_FALSE(Tree().isVisible() || ServerWindow().ViewBar().isVisible());
    EXPECT_FALSE(user.CanRun(Command::Configure) || user.CanRun(Command::Import));

    site::Server("FS1").RunTapeServer();
    EnterServerBox();
    Window().Choose(CServerBar::kServerBox, "FS1");
    EXPECT_TRUE(Tree().isVisible() && ServerWindow().ViewBar().isVisible());
    EXPECT_TRUE(user.CanRun(Command::Configure));
}

TEST_F(ServerWindows, AFullDiskIsNotTakenForServersWithoutATapeServer)
{
    {
        // The disk is full only until the end of this block. The check after it proves that the
        // failure does not stick: entering the box finds FS1.
        const twtest::FullDisk full;
        Start({});
        const QWidget* notice = ServerWindow().childAt(ServerWindow().rect().center());
        EXPECT_THAT(notice->accessibleName().toStdString(),
                    testing::HasSubstr("runtime directory, " + base::RuntimeDirectory().string() +
                                       ", because one of them would grow beyond the file size limit"));
        // The longer notice covers no part of the picture's machines: that band shows them, or the pane's grey.
        const QImage shown = const_cast<QWidget*>(notice)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPixmap picture = LoadResBitmap(Bitmap::NoTapeServer);
        // The upper third of the picture when it is centred in the notice. In a notice 300 wide, a
        // picture 100 wide starts at (300 - 100) / 2 = 100. If the picture is the larger one, the
        // maximum keeps the band at 0.
        const QRect band(std::max(0, (shown.width() - picture.width()) / 2),
                         std::max(0, (shown.height() - picture.height()) / 2), picture.width(), picture.height() / 3);
        // The expected pixels are the picture drawn on the pane's grey. Both images are RGB32,
        // because QImage takes images of different formats for unequal.
        QImage pictured(shown.size(), QImage::Format_RGB32);
        pictured.fill(ui::kLightGrey);
        QPainter painter(&pictured);
        DrawBitmapAt(painter, picture, band.left(), band.top());
        painter.end();
        QImage grey(band.size(), QImage::Format_RGB32);
        grey.fill(ui::kLightGrey);
        EXPECT_TRUE(shown.copy(band) == pictured.copy(band) || shown.copy(band) == grey);
    }
    EnterServerBox();
    EXPECT_THAT(Servers(), ElementsAre("FS1"));
}

TEST_F(ServerWindows, DeviceCommandsNeedTheKindTheRightAndThePanes)
{
    constexpr int kEraseRight = 45;
    site::Server("FS1").DenyRights("", {kEraseRight});
    StartOnDemoServer();
    // Format depends on the kind of the selection: it is refused for an adapter and offered for a
    // slot. Erase must fail on that same slot, as its right was denied before the start.
    Select(Adapter(0));
    EXPECT_FALSE(user.CanRun(Command::Format));
    Select(Slot(5));
    EXPECT_TRUE(user.CanRun(Command::Format));
    EXPECT_FALSE(Frame().Commands().Run(Command::Erase));

    // Import does without a selection, while Information needs one.
    Document().SetSelection(nullptr);
    EXPECT_TRUE(user.CanRun(Command::Import));
    EXPECT_FALSE(user.CanRun(Command::Information));

    // The slot is selected first, so that it is the status view and not a missing selection that
    // disables these commands.
    Select(Slot(4));
    user.Run(Command::StatusView);
    for (const Command command : {Command::Format, Command::Import, Command::Information, Command::Filter,
                                  Command::RecentFilter1, Command::MediaBySerial})
        EXPECT_FALSE(user.CanRun(command)) << static_cast<int>(command);
    EXPECT_TRUE(user.CanRun(Command::Configure));
}

TEST_F(ServerWindows, TheEnterThatClosesABoxLeavesTheTreeAlone)
{
    StartOnDemoServer();
    Select(Changer(1));
    const int rows = Tree().RowCount();
    // A lone release is what the tree gets when the press went to a box that it closed. That must
    // not change the rows, whereas a full key click opens the changer and adds some.
    QTest::keyRelease(&Tree(), Qt::Key_Return);
    EXPECT_EQ(Tree().RowCount(), rows);
    QTest::keyClick(&Tree(), Qt::Key_Return);
    EXPECT_GT(Tree().RowCount(), rows);
}

TEST_F(ServerWindows, StatusViewOnlyBorrowsTheDeviceBar)
{
    StartOnDemoServer();
    // The first pass has the device bar on, and the command at its end turns it off for the
    // second. The status view hides the bar both times, and leaving it must restore what was
    // chosen before.
    for (const bool shown : {true, false}) {
        Window().Click(Command::StatusView);
        EXPECT_FALSE(ServerWindow().DeviceBar().isVisible() || Tree().isVisible());
        Window().Click(Command::DevicePanes);
        EXPECT_EQ(ServerWindow().DeviceBar().isVisible(), shown);
        EXPECT_TRUE(Tree().hasFocus());
        user.Run(Command::DeviceBar);
    }
}

TEST_F(ServerWindows, TheLastWindowClosedKeepsItsButtonSize)
{
    const auto stored = [] { return Settings().GetString(kPreferences, "Toolbar"); };
    // A stored 5 counts as big buttons too, although the program itself writes 1 for them at the
    // end.
    Settings().WriteInt(kPreferences, "Toolbar", 5);
    StartOnDemoServer();
    user.Run(Command::FileNew);
    EXPECT_TRUE(user.SeesChecked(Command::BigButtons));

    user.Run(Command::SmallButtons);
    EXPECT_EQ(stored(), "0");
    EXPECT_EQ(Window().Get(Command::Format)->size(), QSize(24, 22));
    EXPECT_EQ(Window().Get(CServerBar::kServerBox)->size(), QSize(160, 22));
    // Closes the newer window, which has the small buttons. The first window kept its big ones and
    // is the last to close in Exit(), so its 1 replaces the stored 0.
    user.Run(Command::FileClose);
    Exit();
    EXPECT_EQ(stored(), "1");
}

TEST_F(ServerWindows, SettingsThatCannotBeStoredAreNamedWithTheirDirectoryAndLoseNothing)
{
    // The short text is for a failure without a known shortage, as with EACCES at the end. A full
    // disk gives the longer one below, which adds the cause.
    const auto unsaved = [](Text text, const char* file) {
        return base::FormatText(LoadResString(text), file, "C:\\WINDOWS");
    };
    StartOnDemoServer();
    const QString deckhub = base::FormatText(
        LoadResString(Text::SettingsOnFullDisk), "DECKHUB.INI", "C:\\WINDOWS",
        "Files could not be written in the site's directory, " +
            QString::fromStdString(std::filesystem::canonical(base::SiteDirectory())) +
            ", because one of them would grow beyond the file size limit that this program was started with. Start "
            "it again without that limit.");
    // Ending a first run stores the settings, which gives the later comparison a file to start
    // from.
    Exit();
    const auto stored = [] { return Settings().GetString(kPreferences, "Toolbar"); };
    const std::string before = Settings().Read().Content();
    ASSERT_EQ(stored(), "1");

    StartOnDemoServer();
    {
        const twtest::FullDisk full;
        user.Run(Command::SmallButtons, twtest::Box(deckhub));
        // Each file is named once, although each window saves to it, and only a file with changes is saved.
        user.Run(Command::FileNew);
        user.Do([this] { Exit(); }, twtest::Box(deckhub));
    }
    // Saves that failed must leave the earlier file whole, not cut short or empty.
    EXPECT_EQ(Settings().Read().Content(), before);

    StartOnDemoServer();
    base::FailNext("SaveFile", EACCES);
    user.Run(Command::SmallButtons, twtest::Box(unsaved(Text::SettingsNotSaved, "DECKHUB.INI")));
}

TEST_F(ServerWindows, CommandsAndButtonsLeadToTheirHelp)
{
    StartOnDemoServer();
    ui::Send(&Frame(), ui::WM_COMMANDHELP{.context = kCommandHelpBase + static_cast<int>(Command::Erase)});
    // Mount has a help topic of its own, while Assign leads to the topic of the window. Context
    // help is started again before each click.
    for (QWidget* clicked : {Window().Get(Command::Mount), Window().Get(Command::Assign)}) {
        user.Run(Command::ContextHelp);
        user.Do([&] { twtest::ClickAt(clicked, {5, 5}); });
    }
    // Matches a request by its context alone, whatever its other fields hold.
    const auto topic = [](std::uint32_t context) { return testing::Field(&desktop::HelpRequest::context, context); };
    EXPECT_THAT(helpRequests, ElementsAre(topic(369), topic(260), topic(kWindowHelpContext)));
}

} // namespace
} // namespace unitdesk
