#include "unitdesk/shell/servers/login_dialogs.h"

#include "platform/base/format.h"
#include "platform/netware/directory_session.h"
#include "platform/ui/application.h"

namespace unitdesk {
namespace {

constexpr int kNameColumns = 32;

} // namespace

std::string ShownTreeName(std::string_view tree)
{
    return std::string(tree.substr(0, tree.find_last_not_of('_') + 1));
}

CLoginDlg::CLoginDlg(QWidget* parent, std::string_view user, const std::string& server)
    : CredentialsDialog(1061, base::FormatText(LoadResString(Text::LoginCaption), server), parent)
{
    using namespace ui;
    SetLayout(this, Column{Form{"&User name:", user_, "&Password:", password_}, Buttons{}});
    user_->SetColumns(kNameColumns);
    user_->SetBytes(user);
}

ui::Outcome CLoginDlg::OnInitDialog()
{
    ui::CenterOverWindow(this, ui::MainWindow());
    password_->setFocus();
    return ui::Outcome::Stay;
}

CNdsLoginDlg::CNdsLoginDlg(QWidget* parent, std::string tree, std::string server)
    : CredentialsDialog(3077, "Log In to the Directory", parent), treeName_(std::move(tree)), server_(std::move(server))
{
    using namespace ui;
    auto* treeName = ui::Control<ValueField>(kTreeName);
    treeName->SetBytes(ShownTreeName(treeName_));
    user_->SetColumns(kNameColumns);
    tree_->Create(0, {}, this, kTree);
    SetLayout(this, Column{
                        Form{"Tree:", treeName, "&User name:", user_, "&Password:", password_},
                        "Or pick the user in the &directory:",
                        Grow{tree_},
                        Tag(Panel(CDirTreeList::DrawTreeLegend()), kLegend),
                        Buttons{ok_, CancelButton()},
                    });
    setTabOrder(password_, tree_);
    user_->setFocus();

    OnEdit(user_, [this] { ok_->setEnabled(!user_->text().isEmpty()); });
    Handle<outline::LBN_SELCHANGE>(this, [this](const auto&) { OnSelectionChange(); });
    Handle<WM_OL_EXPAND>(this, [](const auto&) { return true; });
}

ui::Outcome CNdsLoginDlg::OnInitDialog()
{
    ui::CenterOverWindow(this, ui::MainWindow());
    if (nw::AttachToFileServer(server_).IsAttached())
        nw::ds::SetPreferredTree(treeName_);
    tree_->FillFromRoot();
    ok_->setEnabled(false);
    return ui::Outcome::Stay;
}

void CNdsLoginDlg::OnSelectionChange()
{
    const COutlineItem* item = tree_->GetItemAtRow(tree_->CurrentRow());
    if (item)
        user_->SetBytes(item->Data1().As<CDirName>()->name);
    ok_->setEnabled(item && item->Key() == CDirTreeList::kObject);
}

} // namespace unitdesk
