/*
 * The three login dialogs share one helper and differ in the target they pass it. The help file is
 * state of this unit, read each time a dialog is built, so a change reaches dialogs opened after
 * it.
 */
#include "standins/twutil/twutil.h"

#include "platform/base/text.h"
#include "standins/resources/twres3/twres3.h"
#include "standins/twutil/login_dialog.h"

namespace twutil {
namespace {

std::string helpFile = "TARNWELL.HLP";

bool RunLoginDialog(LoginDialog::Target target, LoginRecord& login, QWidget* owner)
{
    // Every outcome other than Ok becomes false, so a caller cannot tell one from another.
    return LoginDialog(target, login, helpFile, owner).DoModal() == ui::Outcome::Ok;
}

} // namespace

void SETHELPFILE(std::string_view path)
{
    helpFile = path;
}

bool LOGINTWSERVERDLG(LoginRecord& login, QWidget* owner)
{
    return RunLoginDialog(LoginDialog::Target::ProductServer, login, owner);
}

bool LOGINDLG(QWidget* owner, LoginRecord& login)
{
    return RunLoginDialog(LoginDialog::Target::Server, login, owner);
}

bool NDSLOGINDLG(QWidget* owner, LoginRecord& login)
{
    return RunLoginDialog(LoginDialog::Target::Tree, login, owner);
}

void SHOWUSERPROFILEERRORMESSAGE(std::string_view server)
{
    twres3::_TARNWELLMSGBOX3(nullptr, twres3::Text::RightMissing, ui::Box::Exclamation, base::ToQString(server));
}

} // namespace twutil
