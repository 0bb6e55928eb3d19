#pragma once

#include "platform/ui/fields.h"
#include "twcovrt6/conversion.h"
#include "twcovrt6/convert_dialog.h"
#include "twcovrt6/paths.h"

namespace twcovrt6 {

/// Asks for the login under which the job reads the queues of the earlier release.
class CServerLoginDlg : public CConvertDialog {
public:
    enum Control { kServer = 112, kPrompt = 1030, kName = 1031, kPassword = 1032 };

    CServerLoginDlg(std::string_view server, std::string_view user, QWidget* parent);

    Login Entered() const { return {name_->Bytes(), password_->Bytes()}; }

private:
    ui::TextField* name_ = ui::Control<ui::TextField>(kName, kLongestText);
    ui::PasswordField* password_ = ui::Control<ui::PasswordField>(kPassword, kLongestText);
};

} // namespace twcovrt6
