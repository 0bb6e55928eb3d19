#pragma once

#include "platform/ui/mdi.h"
#include "platform/ui/messages.h"

namespace unitdesk {

/// Offers the active server window the prompt for a highlighted menu item. True when it has set the pane's text.
struct WM_SHOWMENUPROMPT : ui::Message<0x465, bool> {
    int command;
    ui::StatusBar* statusBar;
    int pane;
};

/// The help topic on the program's windows as a whole.
constexpr std::uint32_t kWindowHelpContext = 20;

/// The device manager's main window.
class CMainFrame : public ui::MdiFrame {
public:
    explicit CMainFrame(QObject* application);

    /// Takes the frame's menu and icon from UDRES. False when it has no such menu.
    bool LoadFrame();

    /// Closes the program from the event loop, as if the operator had.
    void CloseFromDde();

private:
    void ShowPrompt(int command) override;
    void ShowHelp(std::uint32_t context) override;
    bool OnCommandHelp(ui::WM_COMMANDHELP request);
};

/// Centres the window over another and shows it.
void CenterWindowOver(QWidget* window, const QWidget* over);

} // namespace unitdesk
