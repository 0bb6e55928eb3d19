#pragma once

#include <QLineEdit>

#include <functional>

namespace unitdesk {

/// Takes every other character out of the field with a beep whenever the operator has edited it, and leaves the
/// caret where the character was. Text that the program puts in is left alone.
void FilterCharacters(QLineEdit* field, std::function<bool(QChar)> isAllowed);

} // namespace unitdesk
