// How the main frame finds its host server when the program starts.

#include "platform/base/text.h"
#include "platform/base/unwritten.h"
#include "platform/dos/profile.h"
#include "standins/recapi/recapi.h"
#include "standins/twdb/twdb.h"
#include "standins/twnet/workstation.h"
#include "standins/twutil/twutil.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/product/product_directories.h"
#include "twsnapin/network/servers/engine_state.h"
#include "twsnapin/network/servers/server_lists.h"
#include "twsnapin/network/servers/server_scans.h"
#include "twsnapin/util/product_ini.h"
#include "twsnapin/util/trace.h"
#include "twstatus/app/main_frame.h"

namespace twstatus {
namespace {

using namespace twnet;

// The pace of OnTimer in normal running. Each tick changes the icon of a minimised frame, so a
// full blink lasts two seconds.
constexpr base::Milliseconds kTickInterval{1000};

/// The record manager's client must leave the files to the server.
void CheckBtrieveRequester(QWidget* owner)
{
    const base::IniFile novdb = dos::Profile("novdb.ini");
    const std::string local = novdb.GetString("brequestDPMI", "local");
    _TRACEFILE(0, "[brequestDPMI] local= %s", local);
    // The default "local" is not YES, so a missing entry passes without a question.
    if (!base::EqualsIgnoringCase(local, "YES"))
        return;
    const QString question = "NOVDB.INI is set incorrectly\n[brequestDPMI]\nlocal=YES\n\n Change to \nlocal=NO";
    // Cancel leaves the file as it is. The start goes on with either answer.
    if (ui::MessageBox(owner, question, ui::Box::OkCancel, "Error") == ui::Answer::Ok)
        novdb.WriteString("brequestDPMI", "local", "NO");
}

} // namespace

bool CJSMainFrame::ConnectAtStartup(const std::string& preferredHost)
{
    SetStatusText(Text::Connecting);
    if (!ConnectHostServer(preferredHost))
        return false;
    // The settings can be read only now, since ConnectHostServer loads them through
    // ApplyHostServer. CreateBars left the bar hidden, so one toggle shows it.
    if (Settings().View().showToolBar)
        ToggleToolBar();

    // When no requester is found there is no version to compare, and the test is left out.
    const RequesterVersion requester = TWGETREQUESTERVERSION();
    if (requester.found && !TWCHECKSERVERVERSION(hostServer_, requester))
        return Stop(Text::RequesterMismatch);

    SetStatusText(Text::StartingDatabase);
    // "BTRCheck" chooses between the two tests: record access itself, or with 0 only its setting.
    const bool needsRecordAccess = NWGETTWINIVALUE(LoadName(Text::SettingsSection), "BTRCheck", 1) != 0;
    if (!needsRecordAccess)
        CheckBtrieveRequester(this);
    // The check stands first in the condition, so it runs with either setting. With "BTRCheck" 0
    // its result is ignored; with 1, the default, a failure ends the start.
    if (recapi::RECSTARTUPCHECK() != recapi::Status::Ok && needsRecordAccess)
        return false;

    // Last, so that a start that fails never gets a tick.
    StartTimer(kTickInterval);
    return true;
}

bool CJSMainFrame::ConnectHostServer(const std::string& preferredHost)
{
    if (!NWGETCONNID())
        return Stop(Text::NoNetworkConnection);
    SetStatusText(Text::LookingForServers);
    if (!NWFINDFIRSTSERVER())
        return Stop(Text::NoFileServer);

    SetStatusText(Text::LookingForHost);
    // Filled by the search below. It is read only when no server is returned, to tell unwritable
    // files from a missing login.
    std::string examined;
    if (const auto server = NWGETLOGGEDTARNWELLSERVER(&examined)) {
        SetHostServer(*server);
    } else if (!examined.empty() && IsEngineStateUnwritable(examined)) {
        // Logging in again would not help: the product's state cannot be read where nothing can be written.
        return Stop(Text::HostFilesNotWritten, base::UnwrittenFilesText());
    } else {
        LoginRecord login{.user = LoadName(Text::BinderyAdministrator)};
        if (!twutil::LOGINTWSERVERDLG(login, this))
            return false;
        SetHostServer(login.server);
    }
    // The lists compare server names exactly, and servers write theirs in capitals.
    if (!preferredHost.empty() && NWGETSERVERCONNID(preferredHost) && NWISTWSERVER(preferredHost))
        SetHostServer(base::ToUpper(preferredHost));

    // hostServer_ is final from here: a preferred host "fs1" that passes both tests has replaced
    // the earlier choice as "FS1". ApplyHostServer reads the member, so it has to follow.
    ShowCurrentServer(hostServer_);
    ApplyHostServer();
    return true;
}

void CJSMainFrame::ApplyHostServer()
{
    Settings().BuildSettingsPaths();
    const std::string database = NWGETTWDATABASEDIRECTORYBYSERVER(hostServer_);
    // A result of 0 from TWSETDBSERVER means success and is passed on as true.
    Settings().LoadWindowSettings(database, twdb::TWSETDBSERVER(hostServer_) == 0);
    twutil::SETHELPFILE(Settings().HelpFile());
}

bool CJSMainFrame::Stop(Text reason, const QString& insert)
{
    // The constant result lets a caller report and leave in one statement.
    _TARNWELLMSGBOX3(this, reason, ui::Box::Stop, insert);
    return false;
}

} // namespace twstatus
