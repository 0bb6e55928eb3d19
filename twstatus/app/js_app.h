#pragma once

#include "twstatus/app/main_frame.h"

namespace twstatus {

/// Whether the main frame keeps a quick-access palette. TWSTATUS runs without.
enum class QuickAccess { Without, With };

/// The job status program, from its start to its end.
class CJSApp {
public:
    /// The command line may name the host server.
    explicit CJSApp(const QStringList& arguments, QuickAccess quickAccess = QuickAccess::Without);

    /// False when the program cannot run; no frame is left then.
    bool InitInstance();
    void ExitInstance();

    /// Only while the program runs.
    CJSMainFrame& MainFrame() const { return *mainFrame_; }

private:
    bool StartUp();

    std::string commandLine_;
    QuickAccess quickAccess_;
    std::unique_ptr<CJSMainFrame> mainFrame_;
};

} // namespace twstatus
