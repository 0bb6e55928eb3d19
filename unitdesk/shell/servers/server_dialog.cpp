#include "unitdesk/shell/servers/server_dialog.h"

#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "unitdesk/shell/servers/discovery.h"
#include "unitdesk/shell/servers/legend.h"
#include "unitdesk/shell/servers/login.h"
#include "unitdesk/shell/servers/server_info_dialogs.h"

namespace unitdesk {

CServerDlg::CServerDlg(QWidget* parent) : CUDDialog(107, "Servers", parent)
{
    using namespace ui;
    const Column legend{LegendEntry(Bitmap::TapeServer, Text::TapeServerLegend),
                        LegendEntry(Bitmap::JukeboxServer, Text::JukeboxServerLegend),
                        LegendEntry(Bitmap::BinderyServer, Text::BinderyServerLegend),
                        LegendEntry(Bitmap::DirectoryServer, Text::DirectoryServerLegend)};
    SetLayout(this, Column{
                        "&Servers:",
                        Grow{list_},
                        Row{Group{"Show", Column{showTape_, showJukebox_, showOthers_, Stretch{}}},
                            Group{"Sort by", Column{byName_, byKind_, byLogin_, Stretch{}}},
                            Group{ui::Control<QGroupBox>(kLegend, "Legend"), legend}},
                        Buttons{login_, information_, OkButton("Close")},
                    });
    showTape_->setChecked(true);
    showJukebox_->setChecked(true);
    byName_->setChecked(true);

    for (QAbstractButton* choice :
         std::initializer_list<QAbstractButton*>{showTape_, showJukebox_, showOthers_, byName_, byKind_, byLogin_})
        OnClick(choice, [this] { Refill(); });
    OnClick(login_, [this] { LogInOrOut(); });
    OnClick(information_, [this] { ShowInformation(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, &CServerDlg::ShowInformation);
    connect(list_, &QListWidget::currentRowChanged, this, &CServerDlg::UpdateControls);
}

ui::Outcome CServerDlg::OnInitDialog()
{
    ui::CenterOverWindow(this, ui::MainWindow());
    const ui::WaitCursor cursor;
    ScanServers(servers_);
    Refill();
    return ui::Outcome::Stay;
}

void CServerDlg::UpdateControls()
{
    const CServerEntry* server = list_->Selected();
    const bool loggedIn = server && server->IsLoggedIn();
    login_->setText(LoadResString(loggedIn ? Text::LogOutButton : Text::LogInButton));
    login_->setEnabled(server && (!loggedIn || CountLoggedIn(servers_) > 1));
    information_->setEnabled(loggedIn);
}

bool CServerDlg::Passes(const CServerEntry& server) const
{
    return (server.kinds & kJukeboxServer ? showJukebox_
            : server.kinds & kTapeServer  ? showTape_
                                          : showOthers_)
        ->isChecked();
}

int CServerDlg::GroupOf(const CServerEntry& server) const
{
    if (byLogin_->isChecked())
        return server.IsLoggedIn() ? 1 : 2;
    if (!byKind_->isChecked())
        return 0;
    if (server.kinds & kJukeboxServer)
        return server.kinds & kTapeServer ? 2 : 1;
    return server.kinds & kTapeServer ? 3 : 4;
}

void CServerDlg::Refill()
{
    std::vector<CServerEntry*> shown;
    for (auto& [name, server] : servers_) {
        if (Passes(server))
            shown.push_back(&server);
    }
    std::ranges::sort(shown, [this](const CServerEntry* a, const CServerEntry* b) {
        return GroupOf(*a) != GroupOf(*b) ? GroupOf(*a) < GroupOf(*b) : base::Compare(a->name, b->name) < 0;
    });
    list_->SetServers(std::move(shown));
    UpdateControls();
}

void CServerDlg::LogInOrOut()
{
    CServerEntry& server = *list_->Selected();
    const bool wasLoggedIn = server.IsLoggedIn();
    const int group = GroupOf(server);
    if (wasLoggedIn) {
        LogoutServer(server);
    } else {
        EnsureServerLogin(server, true);
        // Only a login shows a tape server that does not advertise.
        if (const auto known = server.kinds; server.IsLoggedIn() && known != (kTapeServer | kJukeboxServer)) {
            IsTapeServer(server, true);
            server.kinds |= known;
        }
    }
    if (GroupOf(server) != group)
        Refill();
    list_->viewport()->update();
    UpdateControls();
}

void CServerDlg::ShowInformation()
{
    CServerEntry* server = list_->Selected();
    if (!server || !server->IsLoggedIn())
        return;
    if (IsDirectoryServer(*server, false))
        RunDialog<CNdsServerInfoDlg>(*server, this);
    else
        RunDialog<CServerInfoDlg>(*server, this);
}

} // namespace unitdesk
