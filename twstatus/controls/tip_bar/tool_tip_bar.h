#pragma once

#include "common/tip_bar/tip_bar.h"
#include "platform/ui/messages.h"

namespace twstatus {

using common::BoxStyle;
using CTipWnd = common::TipWindow;

/// Asks the main frame to show a status text: the resource text with that id, or with id 0 the text itself.
struct WM_STATUSTEXT : ui::Message<0x432> {
    int textId = 0;
    QString text;
};

/// The job status program's tool bar with tips. Its settings are in TWSTATUS.INI. With each tip that it opens, it
/// posts the main window a WM_STATUSTEXT for the command.
class CToolTipBar : public common::TipBar {
public:
    explicit CToolTipBar(ui::Commands& commands, QWidget* parent = nullptr);

    void AddControlItem(int index) { AddControlIndex(index); }

    /// From the command's menu item, or else from the TWRES3 text that has its id.
    QString GetTipText(int command) const override;

protected:
    void OnTipOpened(int command) override;
};

} // namespace twstatus
