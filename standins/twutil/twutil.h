#pragma once

// TWUTIL, the dialogs and messages that the product's programs share.

#include "standins/twnet/logins.h"

class QWidget;

namespace twutil {

using twnet::LoginRecord;

/// The help file of the dialogs below; TARNWELL.HLP until it is set.
void SETHELPFILE(std::string_view path);

// Each dialog starts with the record's user and password, and stays until a login succeeds or the operator cancels,
// which gives false. After a login the record names its user and its server, and holds no password.

/// To a product server that the operator picks.
bool LOGINTWSERVERDLG(LoginRecord& login, QWidget* owner);
/// To the record's server.
bool LOGINDLG(QWidget* owner, LoginRecord& login);
/// To the record's tree.
bool NDSLOGINDLG(QWidget* owner, LoginRecord& login);

/// Says that the user's profile on the server lacks the right for what was asked.
void SHOWUSERPROFILEERRORMESSAGE(std::string_view server);

} // namespace twutil
