#include "unitdesk/shell/server_window.h"

#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "unitdesk/shell/bars/server_bar.h"
#include "unitdesk/shell/no_server_pane.h"
#include "unitdesk/shell/servers/discovery.h"
#include "unitdesk/shell/views/browser.h"
#include "unitdesk/shell/views/detail_view.h"
#include "unitdesk/shell/views/status_view.h"

#include <QCloseEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace unitdesk {
namespace {

constexpr QSize kRestoredSize(780, 520);
constexpr int kBrowserWidth = 240;

/// Server names do not depend on case.
bool SameServer(std::string_view a, std::string_view b)
{
    return base::EqualsIgnoringCase(a, b);
}

} // namespace

CTSMDIChildWnd::CTSMDIChildWnd(ui::MdiFrame& frame, WindowParameters parameters)
    : ui::MdiChild(frame), parameters_(std::move(parameters))
{
    const ui::WaitCursor cursor;
    document_.SetWindow(this);
    session_.emplace(document_);
    CreatePanes();
    CreateBars();

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(serverBar_);
    layout->addWidget(deviceBar_);
    layout->addWidget(faces_, 1);
    layout->addWidget(viewBar_);
    setWidget(content);

    BindDeviceCommands();
    BindFilterCommands();
    BindWindowCommands();
    HandleHelpAndPrompts();
    ui::Handle<WM_INITSERVERWINDOW>(this, [this](const auto&) {
        // No earlier: the focus would make the window active before it is shown and has its menu.
        SetActiveView(browser_);
        ChooseFirstServer();
    });
}

CTSMDIChildWnd::~CTSMDIChildWnd()
{
    session_->Close();
    // The views need the document until they are gone, and Qt would delete them after it.
    hide();
    delete widget();
}

void CTSMDIChildWnd::CreatePanes()
{
    detailView_ = new CTSView(document_);
    detailView_->SetPictureFlag(parameters_.viewType == ViewType::Pictures);
    browser_ = new CTSBrowser(document_);
    statusView_ = new CTSStatusView(document_);
    noServerPane_ = new NoServerPane(parameters_.viewType == ViewType::Pictures);

    splitter_ = new QSplitter;
    splitter_->addWidget(browser_);
    splitter_->addWidget(detailView_);
    splitter_->setChildrenCollapsible(false);
    splitter_->setStretchFactor(splitter_->indexOf(detailView_), 1);
    splitter_->setSizes({kBrowserWidth, kRestoredSize.width() - kBrowserWidth});

    faces_ = new QStackedWidget;
    faces_->addWidget(splitter_);
    faces_->addWidget(statusView_);
    faces_->addWidget(noServerPane_);
}

void CTSMDIChildWnd::CreateBars()
{
    serverBar_ = new CServerBar(Frame().Commands());
    deviceBar_ = new CDeviceBar(Frame().Commands());
    viewBar_ = new CViewBar(Frame().Commands());
    serverBar_->onServerChosen = [this] { SwitchServer(); };
    UpdateFilterButton();
}

void CTSMDIChildWnd::ActivateFrame()
{
    if (!Frame().ActiveChild())
        showMaximized();
    ui::MdiChild::ActivateFrame();
}

QSize CTSMDIChildWnd::sizeHint() const
{
    return kRestoredSize;
}

void CTSMDIChildWnd::SetCaller(const WindowParameters& from)
{
    parameters_.applicationName = from.applicationName;
    parameters_.clientWindow = from.clientWindow;
}

bool CTSMDIChildWnd::StandFor(const WindowParameters& asked)
{
    if (asked.defaultServer.empty() || parameters_.defaultServer.empty())
        return false;
    // A server that has started since the window opened gets a window of its own, and so does every server while it
    // cannot be told which run, as on a full disk: that window says why.
    const auto running = RunningTapeServers();
    if (!running)
        return false;
    const auto runs = [&running](const std::string& server) {
        return std::ranges::any_of(*running, [&](const std::string& name) { return SameServer(name, server); });
    };
    if (runs(parameters_.defaultServer) || runs(asked.defaultServer))
        return false;
    parameters_.defaultServer = asked.defaultServer;
    SetCaller(asked);
    return true;
}

void CTSMDIChildWnd::ChooseFirstServer()
{
    if (parameters_.defaultServer.empty())
        parameters_.defaultServer = document_.DefaultServer();
    if (parameters_.accessType == AccessType::AllServers)
        ScanTapeServers();
    else
        serverBar_->AddServerName(parameters_.defaultServer);
    serverBar_->SelectServerName(parameters_.defaultServer);
    SwitchServer();
    if (document_.ServerName().empty())
        ShowNoServer();
    if (parameters_.accessType == AccessType::AllServers)
        serverBar_->onServerBoxEntered = [this] { RescanServers(); };
}

void CTSMDIChildWnd::RescanServers()
{
    // The focus also passes through the box while the window is taken down.
    if (session_->IsClosed())
        return;
    ScanTapeServers();
    SwitchServer();
}

void CTSMDIChildWnd::ScanTapeServers()
{
    const nw::Code scan = serverBar_->ScanTapeServers();
    noServerPane_->ShowNotice(!serverBar_->HasServers(), scan == nw::kInsufficientSpace);
}

void CTSMDIChildWnd::SwitchServer()
{
    const std::string server = serverBar_->GetSelectedServerName();
    if (server == document_.ServerName())
        return;
    if (server.empty()) {
        ShowNoServer();
    } else if (document_.ServerName().empty()) {
        viewBar_->show();
        ShowPanes();
    }
    session_->SwitchTo(server);
}

// A closed window is deleted later, but must hear no more from its server.
void CTSMDIChildWnd::closeEvent(QCloseEvent* event)
{
    session_->Close();
    ui::MdiChild::closeEvent(event);
}

bool CTSMDIChildWnd::PanesShown() const
{
    return faces_->currentWidget() == splitter_;
}

bool CTSMDIChildWnd::StatusViewShown() const
{
    return faces_->currentWidget() == statusView_;
}

void CTSMDIChildWnd::ShowPanes()
{
    if (std::exchange(deviceBarPutAway_, false))
        deviceBar_->show();
    faces_->setCurrentWidget(splitter_);
    SetActiveView(browser_);
}

void CTSMDIChildWnd::ShowStatusView()
{
    if (!deviceBar_->isHidden()) {
        deviceBar_->hide();
        deviceBarPutAway_ = true;
    }
    faces_->setCurrentWidget(statusView_);
    SetActiveView(statusView_);
}

void CTSMDIChildWnd::ShowNoServer()
{
    viewBar_->hide();
    faces_->setCurrentWidget(noServerPane_);
}

// A request without a server asks for the default one, as a new window takes it; and a window that could not show the
// server that it was opened for stands for it still, and for any other that no window can show. So a client that asks
// again gets the window that it has, and one that names server after server that is not there gets only one.
CTSDoc* OpenServerWindow(ui::MdiFrame& frame, CUDDocTemplate& documentTemplate)
{
    std::vector<CTSMDIChildWnd*> windows;
    for (ui::MdiChild* child : frame.Children()) {
        if (auto* window = dynamic_cast<CTSMDIChildWnd*>(child))
            windows.push_back(window);
    }
    const auto asked = [&](CTSMDIChildWnd* window) {
        const std::string& server = documentTemplate.parameters.defaultServer;
        return server.empty() ? window->Document().DefaultServer() : server;
    };
    auto match = std::ranges::find_if(
        windows, [&](auto* window) { return SameServer(window->Document().ServerName(), asked(window)); });
    if (match == windows.end())
        match = std::ranges::find_if(
            windows, [&](auto* window) { return SameServer(window->Parameters().defaultServer, asked(window)); });
    if (match != windows.end())
        (*match)->SetCaller(documentTemplate.parameters);
    else
        match =
            std::ranges::find_if(windows, [&](auto* window) { return window->StandFor(documentTemplate.parameters); });
    if (match != windows.end()) {
        (*match)->ActivateFrame();
        ui::BringToTop(&frame);
        return &(*match)->Document();
    }
    auto* window = dynamic_cast<CTSMDIChildWnd*>(documentTemplate.OpenDocument(frame));
    return window ? &window->Document() : nullptr;
}

} // namespace unitdesk
