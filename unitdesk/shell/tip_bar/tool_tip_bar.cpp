#include "unitdesk/shell/tip_bar/tool_tip_bar.h"

#include "common/tip_bar/tip_text.h"
#include "unitdesk/shell/support/settings.h"

namespace unitdesk {

CUDToolTipBar::CUDToolTipBar(ui::Commands& commands, QWidget* parent) : TipBar(ProgramProfile(), commands, parent) {}

// The program has no texts apart from UDRES, and those are for the derived bars to show.
QString CUDToolTipBar::GetTipText(int command) const
{
    return common::TipTextFrom(common::MenuTextOf(this, command), {});
}

} // namespace unitdesk
