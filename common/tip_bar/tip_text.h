#pragma once

#include <QString>

class QWidget;

namespace common {

/// The text of the command's item in the menu bar of the widget's window; empty when it has none.
QString MenuTextOf(const QWidget* widget, int command);

/// The short name of a command: its menu item without dots, shortcut and mnemonic, or else what its resource text has
/// in parentheses, or else that text's first word. Either text may be empty.
QString TipTextFrom(const QString& menuText, const QString& resourceText);

} // namespace common
