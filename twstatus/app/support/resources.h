#pragma once

// The program's resources: its texts lie in TWRES3, its commands, menus and pictures in TWRES.

#include "standins/resources/twres3/twres3.h"
#include "twres/ids.h"

namespace twstatus {

using twres::Bitmap;
using twres::Command;
using twres::Icon;
using twres::Menu;
using twres3::Text;

using twres3::_TARNWELLMSGBOX3;
using twres3::TWLOADSTRING;

/// Holds nothing when TWRES is missing.
const ui::Resources& Twres();

/// The text with that id, or the prompt of the command with it.
QString LoadTextOrPrompt(ui::Id id);

/// A text that names a file, a section, a key or a user.
std::string LoadName(Text id);

} // namespace twstatus
