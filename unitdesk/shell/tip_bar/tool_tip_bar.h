#pragma once

#include "common/tip_bar/tip_bar.h"

namespace unitdesk {

using common::BoxStyle;

/// A tip that a window places itself. Deleting it closes it.
class CUDTipWnd : public common::TipWindow {
public:
    using TipWindow::TipWindow;

    bool Show(QPoint point, BoxStyle style = BoxStyle::Rectangle) { return ShowTip(style, point); }
};

/// The device manager's tool bar with tips. Its settings are in UNITDESK.INI.
class CUDToolTipBar : public common::TipBar {
public:
    explicit CUDToolTipBar(ui::Commands& commands, QWidget* parent = nullptr);

    /// A second wording of the command, which the bar itself never shows. There is none unless a derived bar has one.
    virtual QString GetCommandText(int /*command*/) const { return {}; }
    /// The command's menu item.
    QString GetTipText(int command) const override;
};

} // namespace unitdesk
