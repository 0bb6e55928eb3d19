#include "unitdesk/devices/dialogs/character_filter.h"

#include "platform/ui/controls.h"

#include <QApplication>

namespace unitdesk {

void FilterCharacters(QLineEdit* field, std::function<bool(QChar)> isAllowed)
{
    ui::OnEdit(field, [field, isAllowed = std::move(isAllowed)] {
        QString kept;
        std::optional<qsizetype> caret;
        for (const QChar character : field->text()) {
            if (isAllowed(character))
                kept += character;
            else
                caret = kept.size();
        }
        if (!caret)
            return;
        QApplication::beep();
        field->setText(kept);
        // What is left is still the operator's edit.
        field->setModified(true);
        field->setCursorPosition(static_cast<int>(*caret));
    });
}

} // namespace unitdesk
