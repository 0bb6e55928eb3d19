#include "twstatus/app/js_app.h"

#include "platform/base/format.h"
#include "platform/base/library.h"
#include "platform/base/text.h"
#include "platform/dos/files.h"
#include "platform/dos/own_files.h"
#include "platform/dos/site_check.h"
#include "platform/ui/application.h"
#include "platform/ui/unsaved_settings.h"
#include "standins/recapi/recapi.h"
#include "standins/twcore/host_program.h"
#include "twsnapin/network/product/product.h"
#include "twsnapin/util/product_ini.h"
#include "twsnapin/util/trace.h"
#include "twstatus/app/bars/popup_panel.h"
#include "twstatus/controls/lists/sys_colors.h"

namespace twstatus {
namespace {

using namespace twnet;

constexpr qsizetype kMaxCommandLine = 99;
constexpr int kStartTraceLevel = 32;

/// TRACE.INI directs the trace, unless the debug switch sends it to the program's own log.
void StartTraceIfWanted()
{
    TWSETTRACEFILE();
    if (TWGETTWINIVALUE("Debug", "debug", 0) == 0)
        return;
    TWSETLOGFILE("manager.log", false);
    _TWTRACEFILE(kStartTraceLevel, "Set manager.log");
}

/// Tells the product's libraries where the program keeps its settings.
void RegisterProgram()
{
    const std::string productIni = ProgramDirectory() + '\\' + LoadName(Text::ProductIniFile);
    const std::string directories = LoadName(Text::DirectoriesSection);

    NWSETTWPROGRAMDIR(ProgramDirectory());
    twcore::TWCORESETFILEINI(productIni);
    NWSETTWFILEINI(productIni);
    twcore::TWCORESETUSERDIRECTORY(LoadName(Text::LocalServerName), LoadName(Text::LocalUserKey));
    NWSETUSERDIRECTORY(LoadName(Text::UserDirectorySection), LoadName(Text::UserDirectoryKey));
    twcore::TWCORESETPATHINI(directories);
    NWSETTWPATHINI(directories);
    twcore::TWCORESETSTRINGS(directories, directories);
    NWSETLOCALSTRING(LoadName(Text::LocalServerName));
    NWSETTWLOGINI(LoadName(Text::LogDirectoryKey));
    NWSETTWTEMPINI(LoadName(Text::TempDirectoryKey));
    NWSETTWQUEUEINI(LoadName(Text::QueueDirectoryKey));
}

/// Says so when the program is running already. Despite its name, "FindWindowSkip" ends the second copy.
bool MayRunBesideOtherCopies()
{
    if (!desktop::FindWindow({}, LoadName(Text::FrameCaption)))
        return true;
    ui::MessageBox(nullptr, TWLOADSTRING(Text::AlreadyRunning));
    return NWGETTWINIVALUE("Tarnwell Desktop", "FindWindowSkip", 0) == 0;
}

} // namespace

CJSApp::CJSApp(const QStringList& arguments, QuickAccess quickAccess)
    : commandLine_(base::ToBytes(arguments.join(u' ').left(kMaxCommandLine))), quickAccess_(quickAccess)
{
}

bool CJSApp::InitInstance()
{
    ui::InitApplication("Job Status");
    if (const auto complaint = dos::MissingSiteMessage()) {
        ui::MessageBox(nullptr, *complaint, ui::Box::Stop);
        return false;
    }
    // What a killed run of the program left, such as the temporary files of its message lists.
    dos::RemoveFilesLeftBehind();
    ui::TellOfUnsavedSettings([](const ui::UnsavedSettings& settings) {
        if (!settings.shortage.isEmpty())
            return base::FormatText(TWLOADSTRING(Text::SettingsOnFullDisk), settings.file, settings.directory,
                                    settings.shortage);
        return base::FormatText(TWLOADSTRING(Text::SettingsNotSaved), settings.file, settings.directory);
    });
    // A new workstation has no directory for the program's settings yet.
    dos::MakeDirectory(ProgramDirectory());
    Settings() = CJSSettings();
    return base::Library::Load("TWRES2.DLL") && StartUp();
}

bool CJSApp::StartUp()
{
    StartTraceIfWanted();
    if (!base::Library::Load("TWRES.DLL"))
        return false;
    // The test for other copies reads the product INI, which has no name before this.
    RegisterProgram();
    if (!MayRunBesideOtherCopies())
        return false;

    mainFrame_ = std::make_unique<CJSMainFrame>();
    ui::SetMainWindow(mainFrame_.get());
    if (quickAccess_ == QuickAccess::With)
        mainFrame_->CreatePalette();
    if (!mainFrame_->ConnectAtStartup(commandLine_)) {
        mainFrame_.reset();
        return false;
    }
    mainFrame_->ShowAt(Settings().StartPlacement());
    if (CJSPopupPanel* palette = mainFrame_->Palette()) {
        if (Settings().View().floatPalette)
            palette->SetPaletteMode(PaletteMode::Floating);
        palette->ToggleAndFocus();
    }
    mainFrame_->OpenJobWindow();
    return true;
}

void CJSApp::ExitInstance()
{
    mainFrame_.reset();
    ui::ShowUnsavedSettings();
    FreeSysColors();
    recapi::RECSHUTDOWN();
}

} // namespace twstatus
