#pragma once

#include "platform/desktop/windows.h"
#include "platform/ui/mdi.h"
#include "twstatus/app/server_clock.h"
#include "twstatus/app/support/frame_messages.h"
#include "twstatus/app/support/resources.h"
#include "twstatus/app/support/settings.h"

namespace twstatus {

class CJSPopupPanel;
class CJSWnd;
class CToolTipBar;

/// The program's main window. It holds the job status window and knows the host server. Every second it shows the
/// state of the jobs in its caption, or while minimised by a blinking icon, and the current server's clock.
class CJSMainFrame final : public ui::MdiFrame {
public:
    enum Pane { kStatusPane, kServerPane, kClockPane };
    static constexpr int kToolBarId = 0xE800;
    static constexpr int kStatusBarId = 0xE801;

    CJSMainFrame();
    ~CJSMainFrame() override;

    /// Finds the host server, makes the tests on which the start depends, and starts the timer. `preferredHost`
    /// counts when the workstation is logged in to it and it runs the product. False ends the start.
    bool ConnectAtStartup(const std::string& preferredHost);
    void ShowAt(const FramePlacement& placement);

    const std::string& HostServer() const { return hostServer_; }
    void SetHostServer(const std::string& server) { hostServer_ = server; }
    /// The server whose name and clock the status bar shows.
    void ShowCurrentServer(const std::string& server);
    /// For two seconds: the resource text with that number, or with 0 the text itself.
    void SetStatusText(ui::Id number, const QString& text = {});

    /// Null when none is open.
    CJSWnd* JobWindow() const { return jobWindow_; }
    /// Opens or activates it, if the host can be used and the user has the right.
    void OpenJobWindow();

    /// Gives the frame a quick-access palette, hidden at first. It has none otherwise.
    void CreatePalette();
    /// Null when it has none.
    CJSPopupPanel* Palette() const { return palette_.get(); }

private:
    void CreateBars();
    void BindCommands();
    void AnswerMessages();
    void ToggleToolBar();
    void ToggleStatusBar();

    // In main_frame_startup.cpp.
    bool ConnectHostServer(const std::string& preferredHost);
    void ApplyHostServer();
    /// Says why the start ends; the result is false.
    bool Stop(Text reason, const QString& insert = {});

    bool CheckHostServer();
    /// Whether another window may be opened; it is counted then.
    bool CheckResources();
    void ShowJobWindow(bool reportFailure);
    void OnChildClosed(const QWidget* child);
    bool QueryCloseChildren() const;
    void CloseAllChildren() { DestroyChildren(); }

    void StartTimer(base::Milliseconds interval);
    void OnTimer();
    void ShowJobState();
    void SetCaption(const QString& caption);
    void ShowClock();

    void OnClose();
    /// Closes the children and saves the placement, once.
    void ShutDown();

    void ShowPrompt(int command) override;
    void ShowHelp(std::uint32_t context) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    enum class Phase { Starting, Running, Exiting, Ended };

    Phase phase_ = Phase::Starting;
    desktop::PublishedWindow published_;
    QString caption_;
    CToolTipBar* toolBar_ = nullptr;
    std::unique_ptr<CJSPopupPanel> palette_;
    std::string hostServer_;
    std::string currentServer_;

    CJSWnd* jobWindow_ = nullptr;
    int openWindowCount_ = 0;

    base::Timer timer_;
    std::optional<base::Milliseconds> statusTextTime_;
    ServerClock clock_;
    JobListState jobState_ = JobListState::NoList;
    std::optional<JobListState> stateShown_;
    bool blinkPhase_ = false;
};

} // namespace twstatus
