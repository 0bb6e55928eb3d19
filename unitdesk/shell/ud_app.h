#pragma once

#include "unitdesk/shell/dde_server.h"
#include "unitdesk/shell/doc_template.h"
#include "unitdesk/shell/main_frame.h"
#include "unitdesk/shell/recent_files.h"

#include <memory>

namespace unitdesk {

/// The switches of the command line. Each counts wherever its text occurs in an argument, in any case.
struct Switches {
    bool plainViews = false;     ///< -d: no splash picture, and windows without pictures
    bool noTapeTemplate = false; ///< -xt
    bool spawned = false;        ///< -spawn: no splash picture and no first window

    static Switches Parse(const QStringList& arguments);
};

/// The device manager: starts the program, owns its main frame and document template, and ends it.
class CUDApp : public QObject {
public:
    /// The arguments without the program's own name.
    explicit CUDApp(const QStringList& arguments);
    ~CUDApp() override;

    /// False when the program cannot run.
    bool InitInstance();
    int ExitInstance();

    CMainFrame& MainFrame() const { return *mainFrame_; }
    /// Null with "-xt".
    CUDDocTemplate* TapeTemplate() const { return tapeTemplate_.get(); }
    /// This program manages no optical servers.
    CUDDocTemplate* OpticalTemplate() const { return nullptr; }

    /// Opens or brings up the server window that a DDE client asks for.
    bool OpenWindowForDde(const CDdeConversation& record);

private:
    void BindFileCommands();
    void ShowSplash();
    void OnFileNew();
    void OnFileOpen();
    void OpenDocumentFile(const QString& path);

    Switches switches_;
    RecentFiles recentFiles_;
    DdeServer ddeServer_{*this};
    std::unique_ptr<CUDDocTemplate> tapeTemplate_;
    std::unique_ptr<CMainFrame> mainFrame_;
};

} // namespace unitdesk
