#include "unitdesk/shell/ud_app.h"

#include "platform/base/clock.h"
#include "platform/btrieve/client.h"
#include "platform/dos/site_check.h"
#include "platform/ui/application.h"
#include "unitdesk/shell/about_dialog.h"
#include "unitdesk/shell/server_window.h"
#include "unitdesk/shell/splash_window.h"

#include <QApplication>
#include <QFileDialog>

namespace unitdesk {
namespace {

// The program's only texts of its own: they are needed before UDRES is there.
constexpr char kTitle[] = "Halvoran Device Management";
constexpr char kNoResources[] = "Unable to load resources!  Program execution will be aborted.";

constexpr base::Milliseconds kSplashTime{3000};

} // namespace

Switches Switches::Parse(const QStringList& arguments)
{
    const QString line = arguments.join(u' ').toLower();
    return {
        .plainViews = line.contains("-d"), .noTapeTemplate = line.contains("-xt"), .spawned = line.contains("-spawn")};
}

CUDApp::CUDApp(const QStringList& arguments) : switches_(Switches::Parse(arguments))
{
    const auto hasTemplate = [this] { return tapeTemplate_ != nullptr; };
    ui::Bind(this, Command::AppAbout, {[] { RunDialog<AboutDialog>(); }});
    ui::Bind(this, Command::FileNew, {.run = [this] { OnFileNew(); }, .enabled = hasTemplate});
    ui::Bind(this, Command::FileOpen, {.run = [this] { OnFileOpen(); }, .enabled = hasTemplate});
}

CUDApp::~CUDApp() = default;

bool CUDApp::InitInstance()
{
    ui::InitApplication(kTitle);
    // If either fails, that shows in the features that need it.
    ddeServer_.StartDdeServer();
    btrieve::StartClient();
    if (!LoadResLibrary()) {
        ui::MessageBox(nullptr, kNoResources, ui::Box::Exclamation);
        return false;
    }
    if (const auto noSite = dos::MissingSiteMessage()) {
        ui::MessageBox(nullptr, *noSite, ui::Box::Stop);
        return false;
    }

    SetDefaultViewType(switches_.plainViews ? ViewType::Plain : ViewType::Pictures);
    if (!switches_.noTapeTemplate) {
        const auto makeWindow = [](ui::MdiFrame& frame, const WindowParameters& parameters) {
            return new CTSMDIChildWnd(frame, parameters);
        };
        tapeTemplate_ = std::make_unique<CUDDocTemplate>(CUDDocTemplate::kTapeServer, makeWindow);
    }

    mainFrame_ = std::make_unique<CMainFrame>(this);
    if (!mainFrame_->LoadFrame())
        return false;
    ui::SetMainWindow(mainFrame_.get());

    if (!switches_.spawned && !switches_.plainViews)
        ShowSplash();
    mainFrame_->showMaximized();
    if (!switches_.spawned)
        OnFileNew();
    return true;
}

int CUDApp::ExitInstance()
{
    // The windows store their settings as they go, and need UDRES until then.
    mainFrame_.reset();
    tapeTemplate_.reset();
    FreeResLibrary();
    ddeServer_.StopDdeServer();
    btrieve::StopClient();
    return EXIT_SUCCESS;
}

bool CUDApp::OpenWindowForDde(const CDdeConversation& record)
{
    if (record.topic != DdeTopic::TapeServer)
        return false;
    tapeTemplate_->parameters = {
        .viewType = record.viewType & 1 ? ViewType::Pictures : ViewType::Plain,
        .accessType = record.accessType & 1 ? AccessType::AllServers : AccessType::DefaultServerOnly,
        .applicationName = record.application,
        .defaultServer = record.defaultServer,
        .clientWindow = record.clientWindow,
    };
    const CTSDoc* document = OpenServerWindow(*mainFrame_, *tapeTemplate_);
    // From here on new windows have pictures, even after "-d".
    tapeTemplate_->parameters = {};
    return document != nullptr;
}

void CUDApp::ShowSplash()
{
    const ui::WaitCursor cursor;
    CSplashWnd splash;
    splash.Create(mainFrame_.get());
    base::Wait(kSplashTime);
}

void CUDApp::OnFileNew()
{
    if (tapeTemplate_)
        tapeTemplate_->OpenDocument(*mainFrame_);
}

// A server document keeps nothing in a file, so the file only lends the window its name.
void CUDApp::OnFileOpen()
{
    const QString file = QFileDialog::getOpenFileName(mainFrame_.get());
    if (!file.isEmpty())
        tapeTemplate_->OpenDocument(*mainFrame_, QFileInfo(file).fileName());
}

} // namespace unitdesk
