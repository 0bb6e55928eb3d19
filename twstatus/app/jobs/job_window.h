#pragma once

#include "platform/ui/mdi.h"
#include "twstatus/app/jobs/job_files.h"
#include "twstatus/app/support/frame_messages.h"

class QSplitter;

namespace twstatus {

class CJobView;
class CJSJobMessagePage;
class CServerPropWnd;

/// The job status window: the list of jobs beside the servers whose jobs it shows.
///
///     (new CJSWnd(frame, host))->ActivateFrame();
///
/// It answers WM_QUERYENDSESSION, and sends its frame WM_JSCHILDCLOSED when it is destroyed.
class CJSWnd final : public ui::MdiChild {
public:
    static constexpr int kToolBarId = 0xE800;
    static constexpr int kSplitterId = 0xE900;

    /// Lists the host's jobs, or with "SelectAll" those of every server. The frame owns the window.
    CJSWnd(ui::MdiFrame& frame, std::string host);
    ~CJSWnd() override;

    JobListState GetJobListState() const;

private:
    enum class Layout { Both, ListOnly, TreeOnly };

    QWidget* CreateToolBar();
    void BindCommands();
    void AnswerMessages();
    void LoadSelectedServers();
    void LoadServerJobs(const std::string& server);

    void EditOptions();
    void DeleteSelectedJob();
    void ShowSessionInformation(const JobIndexEntry& entry);
    void SetPaneLayout(Layout layout);
    void ReportLostHost();
    /// Once a window, as it opens.
    void ReportUnreadablePeriod();

    std::string host_;
    JobOptions options_;
    /// What the host's file holds. It differs from the above after a write has failed.
    JobOptions savedOptions_ = options_;
    Layout layout_ = Layout::Both;
    /// Once the loss of the host was reported, or is of no more interest.
    bool connectionLost_ = false;
    QSplitter* splitter_;
    CJobView* view_;
    CServerPropWnd* servers_;
    /// While a Session Information sheet is open.
    QPointer<CJSJobMessagePage> messagePage_;
};

} // namespace twstatus
