/*
 * Runs the frame window of an MDI program, from binding its commands to saving its placement. Menu
 * commands and window messages lead to a few private methods, which share hostServer_, jobWindow_
 * and phase_. One repeating timer drives the display: while the program runs, a tick clears an old
 * status text and shows the job window's state and the current server's clock. The same timer ends
 * the program, because OnClose only moves phase_ to Exiting and the next tick calls ShutDown and
 * close(). ShowAt must run first, since OnClose does nothing until the phase is Running.
 */
#include "twstatus/app/main_frame.h"

#include "platform/base/faults.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/base/unwritten.h"
#include "platform/desktop/system_resources.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "standins/twdlgs2/twdlgs2.h"
#include "standins/twutil/twutil.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/product/date_formats.h"
#include "twsnapin/network/servers/engine_state.h"
#include "twsnapin/util/trace.h"
#include "twstatus/app/about_dialog.h"
#include "twstatus/app/bars/popup_panel.h"
#include "twstatus/app/host/host_dialog.h"
#include "twstatus/app/jobs/job_window.h"
#include "twstatus/app/other_programs.h"
#include "twstatus/app/scripts/script_commands.h"
#include "twstatus/app/support/help.h"
#include "twstatus/controls/tip_bar/tool_tip_bar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QSessionManager>

namespace twstatus {
namespace {

constexpr int kRightToSeeJobs = 79;
/// Percentages of free system resources below which no window opens.
constexpr int kDefaultResourceLimit = 12;
constexpr int kNoResourceTest = 99;

// Compared only when the timer ticks, so a text usually stays a little longer. Set at 10,300 ms
// with ticks at 11,000, 12,000 and 13,000, it goes at 13,000.
constexpr base::Milliseconds kStatusTextTime{2000};
constexpr base::Milliseconds kExitDelay{100};

constexpr int kServerPaneWidth = 300;
constexpr int kClockPaneWidth = 175;
constexpr QSize kButtonSize{36, 32};
constexpr QSize kButtonImageSize{24, 24};

/// The manager's commands. The frame takes them, and does nothing.
constexpr int kManagerCommands[] = {105, 107, 108, 109, 110, 112, 113, 114, 115, 117, 118,
                                    119, 120, 121, 122, 123, 130, 138, 139, 162, 180, 192};

// What one job state looks like. `caption` is shown as it stands while the frame is open;
// `iconText` is a resource number, loaded for the title of the minimised frame, whose icon
// alternates between the two pictures.
struct StateLook {
    const char* caption;
    Text iconText;
    Icon icon;
    Icon blinkIcon;
};

StateLook LookOf(JobListState state)
{
    switch (state) {
    case JobListState::Warning:
        return {"Job Status - Warning", Text::IconTextWarning, Icon::ID_JS_ICONYELLOW1, Icon::ID_JS_ICONYELLOW2};
    case JobListState::Error:
        return {"Job Status - ALERT", Text::IconTextAlert, Icon::ID_JS_ICONRED, Icon::ID_JS_ICONRED2};
    // NoList, the value jobState_ starts with, ends up here too, so a frame that has never had a
    // job window looks like OK.
    default: return {"Job Status - OK", Text::IconTextOk, Icon::ID_JS_ICONGREEN, Icon::ID_JS_ICONGREEN2};
    }
}

QString DateAndTimeText(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    return base::FormatText("%s %s", twnet::TWFORMATDATE(date.year(), date.month(), date.day()),
                            twnet::TWFORMATTIME(time.hour(), time.minute(), time.second()));
}

} // namespace

CJSMainFrame::CJSMainFrame() : published_(this, "TWSTATUS", LoadName(Text::FrameCaption))
{
    SetCaption(TWLOADSTRING(Text::FrameCaption));
    setWindowIcon(Twres().Icon(LookOf(jobState_).icon));
    // The bindings only store lambdas, so they may be made before the bars exist. The one that
    // reports the tool bar's check mark dereferences toolBar_, which stays null until CreateBars
    // has run.
    BindCommands();
    AnswerMessages();
    Commands().Fill(this, *Twres().Menu(Menu::TarnwellAccel));
    SetDefaultMenu(Twres().Menu(Menu::JobStatusMenuInit));
    CreateBars();
}

CJSMainFrame::~CJSMainFrame()
{
    // Also covers a start that failed: the phase is Starting then, and no placement is saved. The
    // destructor has to stay in this file, because destroying palette_ needs the complete
    // CJSPopupPanel, which the header only declares.
    ShutDown();
}

void CJSMainFrame::CreateBars()
{
    ui::SetControlId(&StatusBar(), kStatusBarId);
    // The panes are added in the order of the enum Pane, server before clock, because later calls
    // address them by these numbers.
    StatusBar().AddPaneOfWidth(kServerPaneWidth);
    StatusBar().AddPaneOfWidth(kClockPaneWidth);
    StatusBar().hide();

    toolBar_ = ui::Control<CToolTipBar>(kToolBarId, Commands());
    toolBar_->SetSizes(kButtonSize, kButtonImageSize);
    toolBar_->SetBitmap(Twres().Bitmap(Bitmap::JS_QABAR));
    toolBar_->SetButtons({Command::JobStatus, Command::Manager, Command::DeviceManagement});
    addToolBar(toolBar_);
    toolBar_->hide();
}

void CJSMainFrame::CreatePalette()
{
    palette_ = std::make_unique<CJSPopupPanel>();
    palette_->CreatePanel(*this, geometry());
}

void CJSMainFrame::BindCommands()
{
    using enum Command;
    const auto bind = [this](ui::Id command, std::function<void()> run) { ui::Bind(this, command, {std::move(run)}); };
    const auto forward = [&](Command command, ui::FrameCommand to) {
        bind(command, [this, to] { Commands().Run(to); });
    };

    for (const int command : kManagerCommands)
        bind(command, {});
    bind(JobStatus, [this] { OpenJobWindow(); });
    bind(Command::HostServer, [this] { CJSHostDlg(*this).DoModal(); });
    bind(OpenScript, [this] { OpenJobScript(this, currentServer_); });
    bind(DeleteScript, [this] { DeleteJobScript(this, currentServer_); });
    bind(Manager, [this] { StartManager(this); });
    bind(Exit, [this] { OnClose(); });
    bind(Command::Palette, [this] {
        if (palette_)
            palette_->ToggleAndFocus();
    });

    forward(Cascade, ui::FrameCommand::WindowCascade);
    forward(Tile, ui::FrameCommand::WindowTileVertically);
    forward(ArrangeIcons, ui::FrameCommand::WindowArrange);
    bind(NextWindow, [this] { Area().activateNextSubWindow(); });
    // Every child is asked before the first is destroyed, so one refusal keeps them all open.
    bind(CloseAll, [this] {
        if (QueryCloseChildren())
            CloseAllChildren();
    });
    ui::Bind(this, ToolBar, {.run = [this] { ToggleToolBar(); }, .checked = [this] { return !toolBar_->isHidden(); }});
    ui::Bind(this, Command::StatusBar,
             {.run = [this] { ToggleStatusBar(); }, .checked = [this] { return !this->StatusBar().isHidden(); }});

    bind(HelpContents, [] {
        twnet::_TRACEFILE(1, "WINHelp %s", Settings().HelpFile());
        WinHelp(0, desktop::HelpCommand::Index);
    });
    bind(HelpOnHelp, [] { WinHelp(0, desktop::HelpCommand::HelpOnHelp); });
    bind(CueCards, StartCueCards);
    ui::Bind(this, About,
             {.run = [this] { CJSAboutDlg(this).DoModal(); },
              .text = [] { return base::FormatText("&%s...", LoadTextOrPrompt(About)); }});

    // The entries of the window list share one prompt.
    Commands().onWindowList = [listWindows = Commands().onWindowList](QMenu& menu) {
        // The earlier handler was copied into listWindows before this lambda replaced it, so the
        // call below does not come back here. Counting first separates its entries from the fixed
        // ones: with 4 actions before and 6 after, sliced(4) leaves the 2 windows.
        const qsizetype fixed = menu.actions().size();
        listWindows(menu);
        for (QAction* entry : menu.actions().sliced(fixed))
            entry->setData(static_cast<int>(ActivateWindow));
    };
}

void CJSMainFrame::AnswerMessages()
{
    ui::Handle<WM_JSCHILDCLOSED>(this, [this](const WM_JSCHILDCLOSED& closed) { OnChildClosed(closed.window); });
    // With false, a failure to create the window stays silent. The messages of CheckResources
    // still appear.
    ui::Handle<WM_JSOPENJOBWINDOW>(this, [this](const WM_JSOPENJOBWINDOW&) { ShowJobWindow(false); });
    ui::Handle<WM_STATUSTEXT>(this, [this](const WM_STATUSTEXT& status) {
        // Number 0 with a null text is ignored. A text that is empty but not null passes, and
        // clears the pane.
        if (status.textId != 0 || !status.text.isNull())
            SetStatusText(status.textId, status.text);
    });
    ui::Handle<ui::WM_COMMANDHELP>(this, [this](const ui::WM_COMMANDHELP& help) {
        ShowHelp(help.context);
        return true;
    });
    // The desktop session is ending. The children are asked as on a normal exit, but without the
    // exit question, and a refusal cancels the end of the session.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        if (!QueryCloseChildren())
            session.cancel();
    });
}

void CJSMainFrame::ShowAt(const FramePlacement& placement)
{
    // Position and size are set before the state, so that a maximised or minimised frame has a
    // normal geometry to return to.
    move(placement.position.topLeft());
    resize(placement.position.size());
    switch (placement.state) {
    case FrameState::Maximised: showMaximized(); break;
    case FrameState::Minimised: showMinimized(); break;
    default: showNormal(); break;
    }
    // From here on a request to close is taken. Before this, closeEvent refuses the event and
    // OnClose returns at once.
    phase_ = Phase::Running;
}

void CJSMainFrame::ToggleToolBar()
{
    // isHidden() tells whether the bar itself was hidden. isVisible() would also be false while
    // the frame is not on the screen yet, and a toggle made then could never hide the bar.
    toolBar_->setVisible(toolBar_->isHidden());
}

void CJSMainFrame::ToggleStatusBar()
{
    StatusBar().setVisible(StatusBar().isHidden());
}

void CJSMainFrame::ShowCurrentServer(const std::string& server)
{
    currentServer_ = server;
    StatusBar().SetPaneText(kServerPane, base::ToQString(server));
}

void CJSMainFrame::SetStatusText(ui::Id number, const QString& text)
{
    StatusBar().SetPaneText(kStatusPane, number != 0 ? LoadTextOrPrompt(number) : text);
    // Restarts the display time, so a new text gets its full time even when the old one was about
    // to go.
    statusTextTime_ = base::Ticks();
    // repaint() draws at once instead of waiting for the event loop, so a visible bar shows the
    // text even when long work follows in the same call.
    StatusBar().repaint();
}

void CJSMainFrame::ShowPrompt(int command)
{
    // Command 0 leaves the present text in place until its time is over.
    if (command != 0)
        SetStatusText(command);
}

void CJSMainFrame::ShowHelp(std::uint32_t context)
{
    WinHelp(context, context != 0 ? desktop::HelpCommand::Context : desktop::HelpCommand::Index);
}

void CJSMainFrame::OpenJobWindow()
{
    // The connection is tested before the right, because the right is looked up on the host
    // server.
    if (!CheckHostServer())
        return;
    if (!TWGETUSERPROFILERIGHTS(hostServer_.c_str(), kRightToSeeJobs))
        return twutil::SHOWUSERPROFILEERRORMESSAGE(hostServer_);
    ShowJobWindow(true);
}

bool CJSMainFrame::CheckHostServer()
{
    const bool attached = twnet::NWGETSERVERCONNID(hostServer_) != 0;
    if (attached && twnet::NWISTWSERVER(hostServer_))
        return true;
    // The order decides which reason is given: a lost connection hides the other two, and
    // unwritable engine files come before a missing engine. Only the text about the files takes an
    // insert.
    const Text problem = !attached                                     ? Text::HostConnectionLost
                         : twnet::IsEngineStateUnwritable(hostServer_) ? Text::HostFilesNotWritten
                                                                       : Text::HostRunsNoEngine;
    _TARNWELLMSGBOX3(this, problem, ui::Box::Exclamation,
                     problem == Text::HostFilesNotWritten ? base::UnwrittenFilesText() : QString());
    return false;
}

bool CJSMainFrame::CheckResources()
{
    const int limit = Settings().SettingsFile().GetInt(LoadName(Text::LimitsSection), "SRLimit", 0);
    if (limit == kNoResourceTest)
        return true;
    // A missing or zero "SRLimit" means the default of 12. Free resources of 11 then refuse the
    // window, and 12 still let it open.
    if (desktop::GetFreeSystemResources() < (limit != 0 ? limit : kDefaultResourceLimit)) {
        ui::MessageBox(this, TWLOADSTRING(Text::TooFewResources), ui::Box::Stop, TWLOADSTRING(Text::ProductCaption));
        return false;
    }
    if (!twnet::NWGETSERVERCONNID(hostServer_)) {
        _TARNWELLMSGBOX3(this, Text::NotAttachedToHost, ui::Box::Stop, base::ToQString(hostServer_));
        return false;
    }
    ++openWindowCount_;
    return true;
}

// Fault name: "CreateJobWindow".
void CJSMainFrame::ShowJobWindow(bool reportFailure)
{
    if (!CheckResources())
        return;
    // Remembered now, because jobWindow_ is set by the time the palette is told. The palette gives
    // way only to a new window, not to one that is merely activated.
    const bool opens = !jobWindow_;
    if (opens) {
        if (base::InjectedFault("CreateJobWindow")) {
            if (reportFailure)
                ui::MessageBox(this, "Failed", ui::Box::Ok, "Failed");
            return;
        }
        const ui::WaitCursor cursor;
        jobWindow_ = new CJSWnd(*this, hostServer_);
        if (Settings().View().jobWindowStart == StartMode::Maximised)
            jobWindow_->showMaximized();
    }
    jobWindow_->ActivateFrame();
    if (opens && palette_)
        palette_->GiveWayToChild();
}

void CJSMainFrame::OnChildClosed(const QWidget* child)
{
    // Clearing the pointer lets the next ShowJobWindow create a new window, and keeps ShowJobState
    // from asking one that is gone.
    if (child == jobWindow_)
        jobWindow_ = nullptr;
    if (--openWindowCount_ != 0)
        return;
    if (palette_ && Settings().View().showPaletteAgain && palette_->Mode() == PaletteMode::Hidden)
        palette_->ToggleAndFocus();
    // The current server may have been changed through ShowCurrentServer while windows were open,
    // so name and clock go back to the host.
    ShowCurrentServer(hostServer_);
}

bool CJSMainFrame::QueryCloseChildren() const
{
    // A child that answers true holds up the closing. With no children the result is true.
    return std::ranges::none_of(Children(), [](ui::MdiChild* child) { return ui::Send(child, WM_QUERYENDSESSION{}); });
}

void CJSMainFrame::StartTimer(base::Milliseconds interval)
{
    timer_.StartRepeating(interval, [this] { OnTimer(); });
}

void CJSMainFrame::OnTimer()
{
    // OnClose has restarted the timer with the short exit delay. ShutDown must come before
    // close(), because it sets the phase Ended, the only one in which closeEvent accepts.
    if (phase_ == Phase::Exiting) {
        ShutDown();
        close();
        return;
    }
    if (statusTextTime_ && base::Ticks() >= *statusTextTime_ + kStatusTextTime) {
        StatusBar().SetPaneText(kStatusPane, {});
        statusTextTime_.reset();
    }
    ShowJobState();
    ShowClock();
}

void CJSMainFrame::ShowJobState()
{
    // Without a job window the last known state stays, so the caption does not fall back to OK
    // when the window is closed.
    if (jobWindow_)
        jobState_ = jobWindow_->GetJobListState();
    const StateLook look = LookOf(jobState_);
    if (isMinimized()) {
        // Each tick turns the phase over: the first one after minimising from phase false shows
        // the blink picture, the second the normal picture and the caption. One full blink takes
        // two ticks.
        blinkPhase_ = !blinkPhase_;
        setWindowIcon(Twres().Icon(blinkPhase_ ? look.blinkIcon : look.icon));
        if (!blinkPhase_)
            SetCaption(TWLOADSTRING(look.iconText));
    } else if (std::exchange(stateShown_, jobState_) != jobState_) {
        // stateShown_ starts empty and an empty optional equals no state, so the first tick of an
        // open frame sets caption and icon. After that they are touched only when the state
        // changes, which avoids needless redrawing every second.
        SetCaption(look.caption);
        setWindowIcon(Twres().Icon(look.icon));
    }
}

void CJSMainFrame::SetCaption(const QString& caption)
{
    // Must be set before the title. setWindowTitle sends a WindowTitleChange event, and
    // changeEvent would compare the new title with the old caption and put the old one back.
    caption_ = caption;
    setWindowTitle(caption);
}

void CJSMainFrame::ShowClock()
{
    // The clock belongs to the server whose name is shown, which need not be the host. Without a
    // time the pane is emptied, so no stale time remains.
    const auto time = clock_.Now(currentServer_);
    StatusBar().SetPaneText(kClockPane, time ? DateAndTimeText(*time) : QString());
}

void CJSMainFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        ui::Send(ActiveChild(), WM_JSSYSCOMMAND{});
        // The blinking must not stop on its second picture.
        if (!isMinimized())
            setWindowIcon(Twres().Icon(LookOf(jobState_).icon));
    }
    // Qt would add the title of a maximised child, which only repeats the caption.
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != caption_)
        setWindowTitle(caption_);
    MdiFrame::changeEvent(event);
}

void CJSMainFrame::closeEvent(QCloseEvent* event)
{
    // A click on the close box is refused at first and leads to the question in OnClose. Only the
    // close() that OnTimer makes after ShutDown finds the phase Ended and goes through.
    event->setAccepted(phase_ == Phase::Ended);
    ui::Send(ActiveChild(), WM_JSSYSCOMMAND{});
    OnClose();
}

void CJSMainFrame::moveEvent(QMoveEvent* event)
{
    MdiFrame::moveEvent(event);
    if (palette_)
        palette_->FollowFrame();
}

void CJSMainFrame::resizeEvent(QResizeEvent* event)
{
    MdiFrame::resizeEvent(event);
    // The base class has handled the new size by now. While the frame is minimised the palette
    // keeps its place. The test for null also covers resizing before a palette is made or after it
    // is gone.
    if (palette_ && !isMinimized())
        palette_->DockRight();
}

// The timer does the closing, so that nothing is destroyed inside the command or the event that asked for it.
void CJSMainFrame::OnClose()
{
    // A second request while the exit is already under way ends here, and so does the close() from
    // OnTimer.
    if (phase_ != Phase::Running)
        return;
    const ui::Box style = ui::Box::OkCancel | ui::Box::Question;
    if (ui::MessageBox(this, "Exit Job Status", style, "Job Status") == ui::Answer::Ok && QueryCloseChildren()) {
        // Reached only after the user has agreed and no child has objected. Otherwise the phase
        // stays Running and nothing has changed.
        palette_.reset();
        phase_ = Phase::Exiting;
        StartTimer(kExitDelay);
    }
}

void CJSMainFrame::ShutDown()
{
    // Taking the old phase and setting Ended in one step lets this method run twice, from the
    // timer and from the destructor. The second run finds Ended and does not save the placement
    // again.
    const Phase phase = std::exchange(phase_, Phase::Ended);
    timer_.Stop();
    // First, or the closing of the last child would bring it up again.
    palette_.reset();
    CloseAllChildren();
    if (phase == Phase::Running || phase == Phase::Exiting) {
        // Minimised is tested first, because a frame minimised from the maximised state can report
        // both.
        const FrameState state = isMinimized()   ? FrameState::Minimised
                                 : isMaximized() ? FrameState::Maximised
                                                 : FrameState::Normal;
        Settings().SavePlacement({state, QRect(pos(), size())});
    }
}

} // namespace twstatus
