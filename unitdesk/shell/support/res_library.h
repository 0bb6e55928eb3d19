#pragma once

// The program's one binding to UDRES, which holds its texts, menus and pictures.

#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"
#include "udres/ids.h"

#include <QFont>

namespace unitdesk {

using udres::Bitmap;
using udres::Command;
using udres::Icon;
using udres::Menu;
using udres::Text;

bool LoadResLibrary();
void FreeResLibrary();
/// Holds nothing while UDRES is not loaded.
const ui::Resources& GetResLibrary();

const QFont& GetNormalFont();
const QFont& GetBoldFont();
const QFont& GetLargeBoldFont();

QString LoadResString(Text id);
/// The command's prompt, which is also its tip.
QString LoadResString(Command id);
const ui::MenuItems* LoadResMenu(Menu id);
QIcon LoadResIcon(Icon id);
QPixmap LoadResBitmap(Bitmap id);

ui::Answer ResMessageBox(Text id, ui::Box style = ui::Box::Ok);
/// The same in a box that waits its turn (`ui::MessageBoxInTurn`), for what comes to a window of its own accord.
void ResMessageBoxInTurn(Text id, ui::Box style = ui::Box::Ok);

// The picture that UDRES chooses for a device; a null picture when it offers no such choice.
QPixmap LoadTapeChangerPicture(std::uint32_t code);
QPixmap LoadTapeDrivePicture(std::uint32_t code, std::uint16_t a, std::uint16_t b);
QPixmap LoadTapePicture(std::uint16_t a, std::uint16_t b);

} // namespace unitdesk
