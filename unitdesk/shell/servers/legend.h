#pragma once

#include "platform/ui/layout.h"
#include "unitdesk/shell/support/res_library.h"

namespace unitdesk {

/// One line of a legend: a picture, and what it stands for.
inline ui::LayoutItem LegendEntry(Bitmap picture, Text meaning)
{
    auto* label = new QLabel;
    label->setPixmap(LoadResBitmap(picture));
    return ui::Row{label, LoadResString(meaning), ui::Stretch{}};
}

} // namespace unitdesk
