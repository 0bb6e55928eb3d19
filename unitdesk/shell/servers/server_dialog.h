#pragma once

#include "unitdesk/shell/servers/server_list_box.h"
#include "unitdesk/shell/support/ud_dialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace unitdesk {

/// Lists the file servers, and logs the operator in to them and out. Its only effect is on the connections.
class CServerDlg : public CUDDialog {
public:
    enum Control {
        kShowTape = 1001,
        kShowJukebox = 1003,
        kList = 1005,
        kLogin = 1007,
        kInformation = 1010,
        kByName = 1015,
        kByKind = 1016,
        kByLogin = 1018,
        kLegend = 1020,
        kShowOthers = 1107,
    };

    explicit CServerDlg(QWidget* parent = nullptr);

private:
    ui::Outcome OnInitDialog() override;
    void UpdateControls() override;
    void Refill();
    bool Passes(const CServerEntry& server) const;
    int GroupOf(const CServerEntry& server) const;
    void LogInOrOut();
    void ShowInformation();

    ServerMap servers_;
    CServerListBox* list_ = ui::Control<CServerListBox>(kList);
    QPushButton* login_ = ui::Control<QPushButton>(kLogin);
    QPushButton* information_ = ui::Control<QPushButton>(kInformation, "&Information...");
    QCheckBox* showTape_ = ui::Control<QCheckBox>(kShowTape, "&Tape servers");
    QCheckBox* showJukebox_ = ui::Control<QCheckBox>(kShowJukebox, "&Jukebox servers");
    QCheckBox* showOthers_ = ui::Control<QCheckBox>(kShowOthers, "Other &file servers");
    QRadioButton* byName_ = ui::Control<QRadioButton>(kByName, "&Name");
    QRadioButton* byKind_ = ui::Control<QRadioButton>(kByKind, "&Kind");
    QRadioButton* byLogin_ = ui::Control<QRadioButton>(kByLogin, "Lo&gin state");
};

} // namespace unitdesk
