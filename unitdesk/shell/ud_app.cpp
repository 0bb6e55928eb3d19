#include "unitdesk/shell/ud_app.h"

#include "platform/base/clock.h"
#include "platform/base/format.h"
#include "platform/btrieve/client.h"
#include "platform/dos/site_check.h"
#include "platform/ui/application.h"
#include "platform/ui/unsaved_settings.h"
#include "unitdesk/shell/about_dialog.h"
#include "unitdesk/shell/server_window.h"
#include "unitdesk/shell/splash_window.h"
#include "unitdesk/shell/support/settings.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QPointer>
#include <QTreeView>

namespace unitdesk {
namespace {

// The program's only texts of its own: they are needed before UDRES is there.
constexpr char kTitle[] = "Halvoran Device Management";
constexpr char kNoResources[] = "Unable to load resources!  Program execution will be aborted.";

constexpr base::Milliseconds kSplashTime{3000};

constexpr Command kRecentFiles[RecentFiles::kCapacity] = {Command::RecentFile1, Command::RecentFile2,
                                                          Command::RecentFile3, Command::RecentFile4};

/// Qt's file dialog opens narrower than its columns, and cuts the size, type and date of every file. While it is open,
/// those columns take what their texts need and the names the rest of a wider dialog. Qt keeps the columns for every
/// program of the user, so they are left as Qt has them, only wider.
class FittedColumns {
public:
    explicit FittedColumns(QFileDialog& dialog) : files_(dialog.findChild<QTreeView*>("treeView"))
    {
        if (files_) {
            QHeaderView* header = files_->header();
            header->setSectionResizeMode(0, QHeaderView::Stretch);
            for (int column = 1; column < header->count(); ++column)
                header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
        const QSize size = dialog.sizeHint();
        dialog.resize(size.width() * 3 / 2, size.height() * 5 / 4);
    }
    FittedColumns(const FittedColumns&) = delete;
    FittedColumns& operator=(const FittedColumns&) = delete;

    ~FittedColumns()
    {
        if (files_)
            files_->header()->setSectionResizeMode(QHeaderView::Interactive);
    }

private:
    QPointer<QTreeView> files_;
};

} // namespace

Switches Switches::Parse(const QStringList& arguments)
{
    const QString line = arguments.join(u' ').toLower();
    return {
        .plainViews = line.contains("-d"), .noTapeTemplate = line.contains("-xt"), .spawned = line.contains("-spawn")};
}

CUDApp::CUDApp(const QStringList& arguments) : switches_(Switches::Parse(arguments))
{
    ui::Bind(this, Command::AppAbout, {[] { RunDialog<AboutDialog>(); }});
    BindFileCommands();
}

void CUDApp::BindFileCommands()
{
    const auto hasTemplate = [this] { return tapeTemplate_ != nullptr; };
    ui::Bind(this, Command::FileNew, {.run = [this] { OnFileNew(); }, .enabled = hasTemplate});
    ui::Bind(this, Command::FileOpen, {.run = [this] { OnFileOpen(); }, .enabled = hasTemplate});
    for (int index = 0; index < RecentFiles::kCapacity; ++index) {
        const auto exists = [this, index] { return !recentFiles_.PathAt(index).isEmpty(); };
        ui::Bind(this, kRecentFiles[index],
                 {.run = [this, index] { OpenDocumentFile(recentFiles_.PathAt(index)); },
                  .enabled = [hasTemplate, exists] { return hasTemplate() && exists(); },
                  .visible = exists,
                  .text = [this, index] { return recentFiles_.MenuTextAt(index); }});
    }
}

CUDApp::~CUDApp() = default;

bool CUDApp::InitInstance()
{
    ui::InitApplication(kTitle);
    recentFiles_.Load(ProgramProfile());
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
    ui::TellOfUnsavedSettings([](const ui::UnsavedSettings& settings) {
        if (!settings.shortage.isEmpty())
            return base::FormatText(LoadResString(Text::SettingsOnFullDisk), settings.file, settings.directory,
                                    settings.shortage);
        return base::FormatText(LoadResString(Text::SettingsNotSaved), settings.file, settings.directory);
    });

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
    // The windows store their settings as they go, and need UDRES until then, as does the box that tells of
    // settings that could not be stored.
    mainFrame_.reset();
    tapeTemplate_.reset();
    recentFiles_.Save(ProgramProfile());
    ui::ShowUnsavedSettings();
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

void CUDApp::OnFileOpen()
{
    QFileDialog dialog(mainFrame_.get());
    dialog.setFileMode(QFileDialog::ExistingFile);
    const FittedColumns columns(dialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        OpenDocumentFile(dialog.selectedFiles().front());
}

// A server document keeps nothing in a file, so the file only lends the window its name.
void CUDApp::OpenDocumentFile(const QString& path)
{
    const std::vector<ui::MdiChild*> windows = mainFrame_->Children();
    if (const auto open = std::ranges::find(windows, path, &QWidget::windowFilePath); open != windows.end())
        return (*open)->ActivateFrame();

    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        recentFiles_.Remove(path);
        ui::MessageBox(nullptr, base::FormatText(LoadResString(Text::FileOpenFailed), path), ui::Box::Exclamation);
    } else if (ui::MdiChild* window = tapeTemplate_->OpenDocument(*mainFrame_, file.fileName())) {
        window->setWindowFilePath(path);
        recentFiles_.Add(path);
    }
}

} // namespace unitdesk
