#pragma once

#include "unitdesk/shell/servers/server_entry.h"
#include "unitdesk/shell/support/ud_dialog.h"

namespace unitdesk {

/// Shows a few labelled values.
class ServerFactsDialog : public CUDDialog {
public:
    enum Control {
        kServerName = 1098,
        kLoginKind = 1099,
        kServerKind = 1100,
        kUser = 1101,
        kSupervisor = 1102,
        kTree = 1592,
        kNameContext = 1594,
    };

protected:
    ServerFactsDialog(ui::Id templateId, QWidget* parent) : CUDDialog(templateId, "Server Information", parent) {}

private:
    ui::Outcome OnInitDialog() override;
};

class CServerInfoDlg : public ServerFactsDialog {
public:
    CServerInfoDlg(const CServerEntry& entry, QWidget* parent);
};

class CNdsServerInfoDlg : public ServerFactsDialog {
public:
    CNdsServerInfoDlg(CServerEntry& entry, QWidget* parent);
};

} // namespace unitdesk
