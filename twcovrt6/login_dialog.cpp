/*
 * Builds the login form with the connection's user already filled in and the focus on the
 * password, which is usually what is left to type. Both fields work in upper case, so
 * "backup.demo" comes out of Entered as "BACKUP.DEMO".
 */
#include "twcovrt6/login_dialog.h"

#include "platform/base/text.h"
#include "platform/ui/layout.h"
#include "twcovrt6/texts.h"

namespace twcovrt6 {

CServerLoginDlg::CServerLoginDlg(std::string_view server, std::string_view user, QWidget* parent)
    : CConvertDialog(117, "Server Login Information", parent)
{
    using namespace ui;
    SetLayout(this, Column{
                        Note{ui::Control<QLabel>(kPrompt, LoadText(Text::PasswordRequired))},
                        Form{"Server Name", ui::Control<QLabel>(kServer, base::ToQString(server)), "&Login Name", name_,
                             "&Password", password_},
                        Buttons{},
                    });
    name_->SetUpperCase(true);
    name_->SetBytes(base::ToUpper(user));
    password_->SetUpperCase(true);
    password_->setFocus();
}

} // namespace twcovrt6
