#include "unitdesk/shell/servers/login.h"

#include "platform/base/text.h"
#include "platform/base/unwritten.h"
#include "platform/netware/directory_session.h"
#include "unitdesk/shell/servers/discovery.h"
#include "unitdesk/shell/servers/login_dialogs.h"

namespace unitdesk {
namespace {

constexpr int kMostRetries = 2;

/// Whether the last login could not be recorded, as on a full disk: then neither name nor password was wrong.
bool loginUnwritten = false;

nw::Code Noted(nw::Code code)
{
    loginUnwritten = loginUnwritten || code == nw::kInsufficientSpace;
    return code;
}

/// 0 when the server cannot be attached.
nw::Connection Attach(CServerEntry& entry)
{
    const nw::Attachment attachment = nw::AttachToFileServer(entry.name);
    Noted(attachment.code);
    entry.reachable = attachment.code != nw::kServerUnreachable && attachment.code != nw::kConnectionTableFull;
    entry.ClearState();
    entry.attached = attachment.IsAttached();
    return attachment.connection;
}

void AttachAndAuthenticate(CServerEntry& entry)
{
    const nw::Connection connection = Attach(entry);
    if (!connection)
        return;
    entry.loggedIn = nw::GetConnectionStatus(connection).ValueOr({}).Has(nw::kAuthenticated);
    if (!entry.loggedIn && nw::ds::Authenticate(connection).Ok()) {
        entry.loggedIn = true;
        nw::ds::LockConnection(connection);
    }
    entry.supervisor = entry.loggedIn && HasSupervisorEntryRight(connection, entry);
}

void BinderyLogin(CServerEntry& entry, std::string_view user, std::string_view password)
{
    const nw::Connection connection = Attach(entry);
    if (connection && Noted(nw::LoginToFileServer(connection, base::ToUpper(user), base::ToUpper(password))).Ok())
        RefreshServerState(entry);
}

void DirectoryLogin(CServerEntry& entry, std::string_view password, std::string_view user, std::string_view nameContext)
{
    if (DirectoryUser(entry) || !IsDirectoryServer(entry, true) || Noted(nw::ds::SetPreferredTree(entry.tree)).Failed())
        return;
    const auto context = CreateContext(nameContext);
    if (!context)
        return;
    entry.nameContext = nameContext;
    if (Noted(context->Login(user, password)).Failed())
        return;
    if (const auto connection = nw::ds::GetMonitoredConnection())
        nw::ds::LockConnection(*connection);
    entry.user = context->WhoAmI().ValueOr(entry.user);
}

// The two flows answer false when the operator cancels.

bool BinderyLoginFlow(CServerEntry& entry)
{
    CLoginDlg dialog(nullptr, "SUPERVISOR", entry.name);
    if (dialog.RunResDialog() != ui::Outcome::Ok)
        return false;
    BinderyLogin(entry, dialog.User(), dialog.Password());
    return true;
}

bool DirectoryLoginFlow(CServerEntry& entry)
{
    if (!DirectoryUser(entry)) {
        CNdsLoginDlg dialog(nullptr, entry.tree, entry.name);
        if (dialog.RunResDialog() != ui::Outcome::Ok)
            return false;
        DirectoryLogin(entry, dialog.Password(), dialog.User(), dialog.NameContext());
    }
    if (DirectoryUser(entry))
        AttachAndAuthenticate(entry);
    return true;
}

bool Report(Text reason)
{
    ResMessageBox(reason, ui::Box::Exclamation);
    return false;
}

void Release(nw::Connection connection)
{
    nw::ds::UnlockConnection(connection);
    nw::ds::FreeConnectionSlot(connection);
}

void DirectoryLogout(nw::Connection connection)
{
    if (!nw::ds::IsAuthenticated() || nw::ds::Logout().Failed())
        return;
    Release(connection);
    const std::vector<nw::Connection> all = ConnectionsWith(0);
    std::vector<nw::Connection> directory = all;
    std::erase_if(directory, [](nw::Connection listed) {
        return !nw::GetConnectionStatus(listed).ValueOr({}).Has(nw::kDirectoryConnection);
    });
    // The workstation keeps one connection, through which it can find the others again.
    if (!all.empty() && directory.size() == all.size())
        directory.pop_back();
    std::ranges::for_each(directory, Release);
    if (const auto monitored = nw::ds::GetMonitoredConnection())
        Release(*monitored);
}

} // namespace

bool EnsureServerLogin(CServerEntry& entry, bool report, int depth)
{
    RefreshServerState(entry);
    loginUnwritten = false;
    if (!entry.loggedIn && !(IsDirectoryServer(entry, true) ? DirectoryLoginFlow(entry) : BinderyLoginFlow(entry)))
        return false;
    if (!report)
        return entry.IsLoggedIn() && entry.supervisor;
    if (!entry.loggedIn && loginUnwritten) {
        ui::MessageBox(nullptr, base::UnwrittenFilesText(), ui::Box::Exclamation);
        return false;
    }

    if (!entry.reachable)
        return Report(Text::ServerUnreachable);
    if (entry.loggedIn)
        return entry.supervisor || Report(Text::NotSupervisor);
    if (depth >= kMostRetries)
        return Report(Text::LoginGivenUp);
    if (IsDirectoryServer(entry, false) && nw::ds::IsAuthenticated())
        return Report(Text::NotAuthenticated);
    return ResMessageBox(Text::AskLoginAgain, ui::Box::YesNo | ui::Box::Question) == ui::Answer::Yes &&
           EnsureServerLogin(entry, true, depth + 1);
}

void LogoutServer(CServerEntry& entry)
{
    const nw::Connection connection = nw::GetConnectionID(entry.name).ValueOr(0);
    const nw::ConnectionStatus status = nw::GetConnectionStatus(connection).ValueOr({});
    if (status.Has(nw::kPrimary)) {
        Report(Text::PrimaryLogout);
        return;
    }
    nw::Code failure = nw::kOk;
    const auto note = [&failure](nw::Code code) { failure = failure.Failed() ? failure : code; };
    if (!IsDirectoryServer(entry, false)) {
        if (status.Has(nw::kLoggedIn))
            note(nw::LogoutFromFileServer(connection));
        note(nw::DetachFromFileServer(connection));
    } else if (status.Has(nw::kDirectoryConnection)) {
        const bool last = ConnectionsWith(nw::ds::kInfoDirectory | nw::ds::kInfoAuthenticated).size() == 1;
        last ? DirectoryLogout(connection) : Release(connection);
        note(nw::DetachFromFileServer(connection));
    }
    // Whatever was refused or left alone must not show as logged out.
    RefreshServerState(entry);
    if (failure.Failed() && entry.IsLoggedIn() && failure == nw::kInsufficientSpace)
        ui::MessageBox(nullptr, LoadResString(Text::LogoutFailed) + "\n\n" + base::UnwrittenFilesText(),
                       ui::Box::Exclamation);
    else if (failure.Failed() && entry.IsLoggedIn())
        Report(Text::LogoutFailed);
}

} // namespace unitdesk
