#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/fields.h"
#include "standins/twnet/logins.h"

#include <QComboBox>

namespace twutil {

class LoginDialog : public ui::Dialog {
public:
    /// Also the template's number.
    enum class Target { ProductServer = 2100, Server = 2101, Tree = 2102 };
    enum ControlId { kPlace = 2111, kUser, kPassword, kHelp };

    LoginDialog(Target target, twnet::LoginRecord& login, std::string helpFile, QWidget* owner);

private:
    ui::Outcome OnInitDialog() override;
    ui::Outcome OnOK() override;
    void RefuseCharacter(const ui::UnstorableText& found) override;
    void ShowHelp() override;

    static constexpr int kUserLength = 255;
    static constexpr int kPasswordLength = 127;

    Target target_;
    twnet::LoginRecord& login_;
    std::string helpFile_;
    /// Only where the operator picks the server.
    QComboBox* servers_ = nullptr;
    ui::TextField* user_ = ui::Control<ui::TextField>(kUser, kUserLength);
    ui::TextField* password_ = ui::Control<ui::PasswordField>(kPassword, kPasswordLength);
};

} // namespace twutil
