#pragma once

#include "platform/ui/mdi.h"
#include "platform/ui/messages.h"

#include <string>

namespace unitdesk {

/// Tells a new server window, once it is shown, to choose its first server.
struct WM_INITSERVERWINDOW : ui::Message<0x466> {};

/// Bit 0 selects the presentation with pictures.
enum class ViewType : std::uint16_t { Plain = 0, Pictures = 1 };

/// With any value but `AllServers`, a window lists only its default server.
enum class AccessType : std::uint16_t { DefaultServerOnly = 1, AllServers = 2 };

/// What a new server window takes over from its template.
struct WindowParameters {
    ViewType viewType = ViewType::Pictures;
    AccessType accessType = AccessType::AllServers;
    std::string applicationName; ///< of the program that asked for the window
    std::string defaultServer;
    std::uint32_t clientWindow = 0; ///< that program's window; 0 for none
};

/// The view type that templates made from now on start with.
void SetDefaultViewType(ViewType type);

/// Makes the server windows of one kind, and holds the menu that they share.
class CUDDocTemplate {
public:
    static constexpr int kTapeServer = 142;
    static constexpr int kOpticalServer = 161;

    /// Makes a window with its document inside the frame.
    using WindowFactory = std::function<ui::MdiChild*(ui::MdiFrame&, const WindowParameters&)>;

    /// `resourceId` names the menu, the icon and the title of the windows.
    CUDDocTemplate(int resourceId, WindowFactory makeWindow);

    /// Opens a window with the present parameters. Without a title it is numbered: "Tape Server 1".
    ui::MdiChild* OpenDocument(ui::MdiFrame& frame, const QString& title = {});
    void InitialUpdateFrame(ui::MdiChild& window);

    const ui::MenuItems& SharedMenu() const { return sharedMenu_; }

    WindowParameters parameters;

private:
    int resourceId_;
    WindowFactory makeWindow_;
    ui::MenuItems sharedMenu_;
    int windowsOpened_ = 0;
};

} // namespace unitdesk
