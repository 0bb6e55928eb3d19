/*
 * Builds the job status window for one host: the job list beside the server pane, a tool bar
 * above, and the commands that act on them. Options are read from the host first, because their
 * delete period decides which job files survive each loading of a server. Messages load a server's
 * jobs into the list, drop them, or open a job's session sheet. The window keeps both the options
 * in use and those last saved, so that only differences are written. It also warns when the
 * connection to its host is gone.
 */
#include "twstatus/app/jobs/job_window.h"

#include "platform/base/format.h"
#include "platform/base/unwritten.h"
#include "platform/dos/files.h"
#include "platform/ui/application.h"
#include "platform/ui/layout.h"
#include "standins/twdlgs2/twdlgs2.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/servers/engine_state.h"
#include "twsnapin/util/product_ini.h"
#include "twsnapin/util/trace.h"
#include "twstatus/app/jobs/job_view.h"
#include "twstatus/app/jobs/server_window.h"
#include "twstatus/app/jobs/session/session_sheet.h"
#include "twstatus/app/support/resources.h"
#include "twstatus/controls/tip_bar/tool_tip_bar.h"

#include <QSplitter>

namespace twstatus {
namespace {

using twnet::_TWTRACEFILE;
using ui::Box;

constexpr int kRightDeleteJobStatus = 80;
constexpr QSize kButtonSize(30, 30);
constexpr QSize kImageSize(24, 24);
constexpr int kListShare = 2;
constexpr int kTreeShare = 1;
/// Of the frame's client area, for a window that is not maximised.
constexpr double kFirstSize = 0.9;
constexpr QSize kLeastFirstSize(480, 300);

} // namespace

CJSWnd::CJSWnd(ui::MdiFrame& frame, std::string host)
    : MdiChild(frame),
      host_(std::move(host)),
      options_(ReadJobOptions(host_)),
      splitter_(ui::Control<QSplitter>(kSplitterId)),
      view_(new CJobView(this)),
      servers_(new CServerPropWnd(this, host_))
{
    setWindowTitle("Job Status");
    setWindowIcon(Twres().Icon(Icon::JS));
    SetMenu(Twres().Menu(Menu::JobStatusMenuJS));

    // The list must be added first: `SetPaneLayout` gives its sizes in this order.
    splitter_->addWidget(view_);
    splitter_->addWidget(servers_);
    QWidget* bar = CreateToolBar();
    setWidget(ui::Panel(bar ? ui::Column{bar, ui::Grow{splitter_}} : ui::Column{splitter_}));
    widget()->layout()->setSpacing(0);
    SetPaneLayout(Layout::Both);
    // An area of 1000 by 800 gives 900 by 720, while 500 by 300 would give 450 by 270 and is
    // raised to 480 by 300.
    resize((frame.Area().size() * kFirstSize).expandedTo(kLeastFirstSize));

    BindCommands();
    AnswerMessages();
    LoadSelectedServers();
    // Queued, so that the box opens from the event loop after the constructor has finished. The
    // jobs were loaded without expiry by then.
    if (!options_.deletePeriod)
        QMetaObject::invokeMethod(this, &CJSWnd::ReportUnreadablePeriod, Qt::QueuedConnection);
}

CJSWnd::~CJSWnd()
{
    ui::Send(&Frame(), WM_JSCHILDCLOSED{.window = this});
}

JobListState CJSWnd::GetJobListState() const
{
    return view_->GetJobListState();
}

/// Null when it has no pictures.
QWidget* CJSWnd::CreateToolBar()
{
    constexpr int kGap = CToolTipBar::kSeparator;
    // Owned here until the pictures are known to load; the early return then deletes the bar, and
    // `release` hands it to the caller.
    std::unique_ptr<CToolTipBar> bar(ui::Control<CToolTipBar>(kToolBarId, Frame().Commands()));
    bar->SetSizes(kButtonSize, kImageSize);
    if (!bar->SetBitmap(Twres().Bitmap(Bitmap::JobBar)))
        return nullptr;
    bar->SetButtons({kGap, kGap, kGap, Command::JobOptions, kGap, kGap, kGap, Command::DeleteJob,
                     Command::SessionInformation, Command::NextLayout});
    return bar.release();
}

void CJSWnd::BindCommands()
{
    // Only asks for some row, not a selected one, so `DeleteSelectedJob` has to deal with a
    // missing selection itself.
    const auto mayDelete = [this] {
        return view_->RowCount() > 0 && TWGETUSERPROFILERIGHTS(host_.c_str(), kRightDeleteJobStatus) != 0;
    };
    const auto nextLayout = [this] {
        using enum Layout;
        SetPaneLayout(layout_ == Both ? ListOnly : layout_ == ListOnly ? TreeOnly : Both);
    };
    ui::Bind(this, Command::JobOptions, {[this] { EditOptions(); }});
    ui::Bind(this, Command::DeleteJob, {.run = [this] { DeleteSelectedJob(); }, .enabled = mayDelete});
    ui::Bind(this, Command::SessionInformation,
             {.run = [this] { view_->OpenSelectedJob(); },
              .enabled = [this] { return view_->SelectedRow() != kListError; }});
    ui::Bind(this, Command::FocusJobList, {[this] { view_->FocusList(); }});
    ui::Bind(this, Command::FocusServers, {[this] { servers_->FocusPage(); }});
    ui::Bind(this, Command::NextLayout, {nextLayout});
    // The page is set by `ShowSessionInformation`, so there is nothing to print before a sheet was
    // opened.
    ui::Bind(this, SheetCommand::Apply,
             {.run = [this] { messagePage_->Print(); }, .enabled = [this] { return !messagePage_.isNull(); }});
}

void CJSWnd::AnswerMessages()
{
    ui::Handle<WM_JSLOADSERVER>(this, [this](const WM_JSLOADSERVER& message) { LoadServerJobs(message.server); });
    ui::Handle<WM_JSDROPSERVER>(this, [this](const WM_JSDROPSERVER& message) { view_->DeleteServer(message.server); });
    // The answer is the row that came with the message. It is given after the modal sheet has
    // closed.
    ui::Handle<WM_JSSESSIONINFO>(this, [this](const WM_JSSESSIONINFO& message) {
        ShowSessionInformation(message.entry);
        return message.row;
    });
    // Setting the flag keeps `ReportLostHost` quiet while the session ends.
    ui::Handle<WM_QUERYENDSESSION>(this, [this](const WM_QUERYENDSESSION&) {
        connectionLost_ = true;
        return false;
    });
    // Queued, because a box must not open while the MDI area is changing its active window.
    connect(this, &QMdiSubWindow::aboutToActivate, this, &CJSWnd::ReportLostHost, Qt::QueuedConnection);
}

void CJSWnd::LoadSelectedServers()
{
    CTreeDiskWnd* tree = servers_->Tree();
    if (!tree) {
        _TWTRACEFILE(0, "No server found\n");
        return;
    }
    for (int line = 0; line < tree->GetLineCount(); ++line) {
        const CTreeItem& item = *tree->GetTreeItem(line);
        const std::string server = base::ToBytes(item.m_csText);
        // With "SelectAll" set, every line that is not switched off is loaded. Otherwise only the
        // host is loaded and the other lines are switched off, so that the checks agree with the
        // listed jobs.
        if (twnet::NWGETTWINIVALUE("JS", "SelectAll", 0) != 0) {
            if (item.m_nSelState != outline::Check::Off)
                LoadServerJobs(server);
        } else if (server == host_) {
            LoadServerJobs(server);
            _TWTRACEFILE(0, "Server <%s> found\n", server);
        } else {
            tree->SetItemSelState(line, outline::Check::Off);
        }
    }
}

void CJSWnd::LoadServerJobs(const std::string& server)
{
    const ui::WaitCursor wait;
    // Loading deletes the files of expired jobs. An unknown period must therefore mean no expiry:
    // falling back to the default of 7 days could delete jobs that the operator meant to keep.
    view_->LoadServerJobs(server, options_.deletePeriod.value_or(kNoExpiry));
}

void CJSWnd::EditOptions()
{
    // A period that could not be read shows as no number, so that the operator chooses one.
    int deletePeriod = options_.deletePeriod.value_or(-1);
    // The period goes through a local number, so cancelling leaves an unreadable period without a
    // value and nothing expires by accident.
    if (!twdlgs5::JSFVIEWCONFIGDLG(this, options_.viewConfig, deletePeriod, host_))
        return;
    options_.deletePeriod = deletePeriod;
    // `savedOptions_` moves on only after a successful write. If 7 is saved and writing 30 fails,
    // 30 applies in this window, and confirming the dialog again still finds the difference and
    // retries. A new period takes effect at the next loading.
    const std::error_code error = WriteJobOptions(host_, savedOptions_, options_);
    if (!error)
        savedOptions_ = options_;
    else if (base::IsDiskFull(error))
        ui::MessageBox(this,
                       base::FormatText(TWLOADSTRING(Text::JobOptionsOnFullDisk), host_, base::UnwrittenFilesText()),
                       Box::Exclamation);
    else
        _TARNWELLMSGBOX3(this, Text::JobOptionsNotSaved, Box::Exclamation, base::ToQString(host_));
}

void CJSWnd::DeleteSelectedJob()
{
    const auto say = [this](const QString& text, Box style = Box::Exclamation) {
        return ui::MessageBox(this, text, style, "Delete Job Information");
    };
    const int row = view_->SelectedRow();
    if (row == kListError) {
        say("Error! No job selected yet.");
        return;
    }
    if (say("Are you sure to delete information of this job Permanently?", Box::OkCancel | Box::Question) !=
        ui::Answer::Ok)
        return;

    // Refers to the record inside the view, so it must not be used after `DelSelJob` has erased
    // that record.
    const JobIndexEntry& entry = view_->EntryAt(row);
    const QString id = QString::number(entry.record.jobId);
    // The status file goes first. If that fails, both files and the row remain. If only the index
    // then fails, the job is gone all the same, and the next listing removes the left-over index.
    // In the opposite order a status file could remain without its index, which the listing skips
    // but does not delete until it expires.
    if (!dos::DeleteFile(entry.StatusPath()).Ok()) {
        say("Unable to delete status data files for Job with ID: " + id);
        return;
    }
    if (!dos::DeleteFile(entry.IndexPath()).Ok())
        say("Unable to delete status index file for Job with ID: " + id);
    view_->DelSelJob(row);
}

void CJSWnd::ShowSessionInformation(const JobIndexEntry& entry)
{
    SessionSheet sheet(entry, options_.viewConfig);
    // Kept so that the Apply command can reach the page while `DoModal` runs. `entry` belongs to
    // the message, so it outlasts changes to the list meanwhile.
    messagePage_ = sheet.MessagePage();
    sheet.DoModal();
}

void CJSWnd::SetPaneLayout(Layout layout)
{
    layout_ = layout;
    // The splitter takes the sizes as shares, and keeps their proportion when the window's size changes.
    const int width = splitter_->width();
    // A width of 900 with both panes gives 1800 and 900, which the splitter scales down to about
    // 600 and 300. A share of 0 collapses its pane.
    splitter_->setSizes(
        {layout == Layout::TreeOnly ? 0 : kListShare * width, layout == Layout::ListOnly ? 0 : kTreeShare * width});
}

void CJSWnd::ReportUnreadablePeriod()
{
    const Text text = options_.unreadable ? Text::JobConfigUnreadable : Text::DeletePeriodUnreadable;
    _TARNWELLMSGBOX3(this, text, Box::Exclamation, base::ToQString(host_));
}

void CJSWnd::ReportLostHost()
{
    // A minimised frame returns without setting the flag, so the check is made again at the next
    // activation. The server is queried only when there is a connection number.
    if (connectionLost_ || Frame().isMinimized() ||
        (twnet::NWGETSERVERCONNID(host_) != 0 && twnet::NWISTWSERVER(host_)))
        return;
    // Set before the box opens, because closing the box can activate this window again and would
    // otherwise bring up a second one.
    connectionLost_ = true;
    if (twnet::IsEngineStateUnwritable(host_))
        _TARNWELLMSGBOX3(this, Text::HostFilesNotWritten, Box::Exclamation, base::UnwrittenFilesText());
    else
        _TARNWELLMSGBOX3(this, Text::HostConnectionLost, Box::Exclamation);
}

} // namespace twstatus
