/*
 * Binds the general tip bar to this program's profile, its tip texts and its main window.
 */
#include "twstatus/controls/tip_bar/tool_tip_bar.h"

#include "common/tip_bar/tip_text.h"
#include "platform/dos/profile.h"
#include "platform/ui/application.h"
#include "standins/resources/twres3/twres3.h"

namespace twstatus {

CToolTipBar::CToolTipBar(ui::Commands& commands, QWidget* parent)
    : TipBar(dos::Profile("TWSTATUS.INI"), commands, parent)
{
}

QString CToolTipBar::GetTipText(int command) const
{
    return common::TipTextFrom(common::MenuTextOf(this, command), twres3::TWLOADSTRING(command));
}

void CToolTipBar::OnTipOpened(int command)
{
    // Posted, so the frame handles it after this call has returned. Without a main window the tip
    // still opens and no message goes out.
    if (QWidget* main = ui::MainWindow())
        ui::Post(main, WM_STATUSTEXT{.textId = command});
}

} // namespace twstatus
