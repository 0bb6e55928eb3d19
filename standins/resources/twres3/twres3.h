#pragma once

// TWRES3: the texts, pictures and message boxes that the product's programs share.

#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"
#include "twres3/ids.h"

namespace twres3 {

/// Empty when there is no such text.
QString TWLOADSTRING(ui::Id text);
QString TWGETSTRING(ui::Id text);

QPixmap TWLOADTREEBITMAP(ui::Id picture);

/// Shows the text in a message box, with `insert` in place of its "%s".
ui::Answer _TARNWELLMSGBOX3(QWidget* owner, ui::Id text, ui::Box style, const QString& insert = {});

} // namespace twres3
