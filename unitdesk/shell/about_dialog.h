/*
 * Declares the about box, whose constructor builds the whole dialog.
 */
#pragma once

#include "unitdesk/shell/support/ud_dialog.h"

namespace unitdesk {

class AboutDialog : public CUDDialog {
public:
    AboutDialog();
};

} // namespace unitdesk
