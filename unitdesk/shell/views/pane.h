#pragma once

// What the views of a server window share.

#include "unitdesk/shell/support/res_library.h"

#include <QWidget>

namespace unitdesk {

/// Paints the pane light grey, and keeps the control inside it with a margin all round. The control gets its focus.
void HostControl(QWidget& pane, QWidget& control);

/// Shows the text in the main frame's status bar.
void ShowPanePrompt(Text prompt);

} // namespace unitdesk
