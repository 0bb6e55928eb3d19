#include "unitdesk/shell/servers/server_info_dialogs.h"

#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "unitdesk/shell/servers/discovery.h"
#include "unitdesk/shell/servers/login_dialogs.h"

namespace unitdesk {
namespace {

constexpr int kValueColumns = 32;

QWidget* Value(ui::Id id, std::string_view text)
{
    auto* field = ui::Control<ui::ValueField>(id);
    field->SetColumns(kValueColumns);
    field->SetBytes(text);
    return field;
}

QWidget* Value(ui::Id id, Text text)
{
    return Value(id, base::ToBytes(LoadResString(text)));
}

} // namespace

ui::Outcome ServerFactsDialog::OnInitDialog()
{
    ui::CenterOverWindow(this, ui::MainWindow());
    return ui::Outcome::Stay;
}

CServerInfoDlg::CServerInfoDlg(const CServerEntry& entry, QWidget* parent) : ServerFactsDialog(3090, parent)
{
    using namespace ui;
    const Form facts{"Server:",     Value(kServerName, entry.name),
                     "Services:",   Value(kServerKind, Text::BinderyServices),
                     "User:",       Value(kUser, entry.user),
                     "Login:",      Value(kLoginKind, Text::BinderyLoginKind),
                     "Supervisor:", Value(kSupervisor, entry.supervisor ? Text::Yes : Text::No)};
    SetLayout(this, Column{facts, Buttons{OkButton()}});
}

CNdsServerInfoDlg::CNdsServerInfoDlg(CServerEntry& entry, QWidget* parent) : ServerFactsDialog(3089, parent)
{
    using namespace ui;
    const bool ownTree = IsDirectoryServer(entry, false);
    const Form facts{"Server:",     Value(kServerName, entry.name),
                     "Services:",   Value(kServerKind, Text::DirectoryServices),
                     "Tree:",       Value(kTree, ownTree ? ShownTreeName(entry.tree) : ""),
                     "User:",       Value(kUser, entry.user),
                     "Context:",    Value(kNameContext, ownTree ? entry.nameContext : ""),
                     "Login:",      Value(kLoginKind, Text::DirectoryLoginKind),
                     "Supervisor:", Value(kSupervisor, entry.supervisor ? Text::Yes : Text::No)};
    SetLayout(this, Column{facts, Buttons{OkButton()}});
}

} // namespace unitdesk
