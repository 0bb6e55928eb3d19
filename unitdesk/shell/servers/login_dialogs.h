#pragma once

#include "platform/ui/fields.h"
#include "unitdesk/shell/servers/dir_tree_list.h"
#include "unitdesk/shell/support/ud_dialog.h"

namespace unitdesk {

/// What the two login dialogs ask for.
class CredentialsDialog : public CUDDialog {
public:
    enum Control { kUser = 1103, kPassword = 1104 };

    std::string User() const { return user_->Bytes(); }
    std::string Password() const { return password_->Bytes(); }

protected:
    using CUDDialog::CUDDialog;

    ui::TextField* user_ = ui::Control<ui::TextField>(kUser);
    ui::PasswordField* password_ = ui::Control<ui::PasswordField>(kPassword);
};

class CLoginDlg : public CredentialsDialog {
public:
    CLoginDlg(QWidget* parent, std::string_view user, const std::string& server);

private:
    ui::Outcome OnInitDialog() override;
};

/// Logs in to the directory, as a user who is typed or picked from the tree.
class CNdsLoginDlg : public CredentialsDialog {
public:
    enum { kTreeName = 1021, kTree = 1084, kLegend = 1783 };

    CNdsLoginDlg(QWidget* parent, std::string tree, std::string server);

    /// The names in the tree are full ones.
    std::string NameContext() const { return "[Root]"; }

private:
    ui::Outcome OnInitDialog() override;
    void OnSelectionChange();

    std::string treeName_;
    std::string server_;
    CDirTreeList* tree_ = new CDirTreeList;
    QPushButton* ok_ = ui::OkButton();
};

/// A tree's name without the "_" that pad it.
std::string ShownTreeName(std::string_view tree);

} // namespace unitdesk
