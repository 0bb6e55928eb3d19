/*
 * Sets up the main window's status bar, commands and help, and closes the program when a DDE
 * client has asked for it. Prompts and help requests are offered to the active server window
 * first; the frame supplies a general text or the help index when that window does not take them.
 */
#include "unitdesk/shell/main_frame.h"

#include "platform/ui/application.h"
#include "unitdesk/shell/servers/server_dialog.h"
#include "unitdesk/shell/support/help.h"
#include "unitdesk/shell/support/res_library.h"

#include <QApplication>

namespace unitdesk {
namespace {

constexpr int kMessagePane = 0;
constexpr QSize kRestoredSize(960, 680);

void ShowHelpIndex()
{
    WinHelp(0, desktop::HelpCommand::Index);
}

} // namespace

CMainFrame::CMainFrame(QObject* application) : ui::MdiFrame(application)
{
    resize(kRestoredSize);
    StatusBar().AddIndicator(Qt::Key_CapsLock, LoadResString(Text::CapsIndicator));
    StatusBar().AddIndicator(Qt::Key_NumLock, LoadResString(Text::NumIndicator));
    StatusBar().AddIndicator(Qt::Key_ScrollLock, LoadResString(Text::ScrollIndicator));
    StatusBar().SetPaneText(kMessagePane, LoadResString(Text::IdlePrompt));

    ui::Bind(this, Command::Servers, {[] { RunDialog<CServerDlg>(); }});
    ui::Bind(this, Command::CueCards, {StartCueCards});
    ui::Bind(this, Command::HelpIndex, {ShowHelpIndex});
    ui::Bind(this, Command::HelpUsing, {[] { WinHelp(0, desktop::HelpCommand::HelpOnHelp); }});
    ui::Bind(this, Command::Help, {[this] { OnHelp(); }});
    ui::Bind(this, Command::ContextHelp, {[this] { OnContextHelp(); }});
    ui::Bind(this, Command::DefaultHelp, {ShowHelpIndex});

    ui::Handle<ui::WM_COMMANDHELP>(this, [this](const auto& request) { return OnCommandHelp(request); });
    ui::Handle<ui::WM_HELPHITTEST>(this, [](const auto&) { return kWindowHelpContext; });
}

bool CMainFrame::LoadFrame()
{
    const ui::MenuItems* menu = LoadResMenu(Menu::MainFrame);
    SetDefaultMenu(menu);
    setWindowTitle(ui::ApplicationTitle());
    setWindowIcon(LoadResIcon(Icon::MainFrame));
    // A missing menu does not stop the title and icon from being set; it is only reported to the
    // caller.
    return menu != nullptr;
}

// Closes one window per turn of the event loop and queues itself again after each dialog. With two
// nested dialogs, the frame closes on the third turn. A dialog that refuses to close ends the
// chain, and the program stays open.
void CMainFrame::CloseFromDde()
{
    // An open dialog works on a server window's document, so it has to end before that window does.
    const auto closeInnermost = [this] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            close();
        else if (dialog->close())
            CloseFromDde();
    };
    // Queued so that the caller returns first: the DDE server still has to acknowledge the
    // client's request, and a closed dialog's own event loop can end before the next step.
    QMetaObject::invokeMethod(this, closeInnermost, Qt::QueuedConnection);
}

void CMainFrame::ShowPrompt(int command)
{
    // The window gets the status bar and the pane's number so that it can write the text itself.
    // True means it has done so, and nothing may overwrite it.
    if (ui::Send(ActiveChild(), WM_SHOWMENUPROMPT{.command = command, .statusBar = &StatusBar(), .pane = kMessagePane}))
        return;
    // Command 0 means that no item is highlighted, which brings back the idle prompt.
    StatusBar().SetPaneText(kMessagePane, command ? GetResLibrary().Text(command) : LoadResString(Text::IdlePrompt));
}

void CMainFrame::ShowHelp(std::uint32_t context)
{
    WinHelp(context);
}

bool CMainFrame::OnCommandHelp(ui::WM_COMMANDHELP request)
{
    // A request without a topic gets one from the menu command being tracked, if there is one; a
    // topic already given is kept.
    if (request.context == 0 && TrackedCommand() != 0)
        request.context = kCommandHelpBase + TrackedCommand();
    if (!ui::Send(ActiveChild(), request))
        ShowHelpIndex();
    // The request counts as handled even when only the index was shown.
    return true;
}

void CenterWindowOver(QWidget* window, const QWidget* over)
{
    // Placed before it is shown, so that it does not appear elsewhere and then jump.
    ui::CenterOverWindow(window, over);
    window->show();
}

} // namespace unitdesk
