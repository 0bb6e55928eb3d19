/*
 * Holds what the pages of a record sheet share: the look of read-only fields, the changed flag and
 * the refusal of a character. Watch ties controls to the flag, which is set here and not cleared
 * again.
 */
#include "twdlgs3/sheet/record_page.h"

#include "platform/base/format.h"
#include "twdlgs3/sheet/record_sheet.h"

#include <QPlainTextEdit>

namespace twdlgs3 {

void CRecordPage::OnInitDialog()
{
    // The search goes down through nested children. A control that is made or turned read-only
    // later keeps its colours until OnCtlColor is called for it.
    for (QWidget* control : findChildren<QWidget*>())
        OnCtlColor(control, DBM_CTLCOLOR_EDIT);
}

bool CRecordPage::OnCtlColor(QWidget* control, int colourCode)
{
    // A widget without a readOnly property yields false here, so labels and buttons keep their
    // colours.
    const bool asText = colourCode == DBM_CTLCOLOR_EDIT && control->property("readOnly").toBool();
    if (!asText && colourCode != DBM_CTLCOLOR_WINDOW)
        return false;
    // A value stays as legible as its label, also in a disabled control.
    QPalette colours = control->palette();
    colours.setColor(QPalette::Text, palette().color(QPalette::Active, QPalette::WindowText));
    colours.setColor(QPalette::Base, palette().color(QPalette::Active, asText ? QPalette::Window : QPalette::Base));
    control->setPalette(colours);
    return true;
}

void CRecordPage::RefuseCharacter(const ui::UnstorableText& text)
{
    Refuse(base::FormatText(TWGETSTRING(Text::CharacterRefused), text.character), text.field);
}

CRecordSheet& CRecordPage::RecordSheet() const
{
    return *static_cast<CRecordSheet*>(Sheet());
}

void CRecordPage::Watch(std::initializer_list<QWidget*> controls)
{
    const auto mark = [this] { MarkChanged(); };
    for (QWidget* control : controls) {
        // A pair is only a holder, so its focus proxy as of this call is watched in its stead.
        if (const auto* pair = dynamic_cast<FieldPairBase*>(control))
            control = pair->focusProxy();
        // Undoing all typing in a plain text edit signals false, but the flag stays set.
        if (auto* field = qobject_cast<QLineEdit*>(control))
            ui::OnEdit(field, mark);
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            ui::OnChoice(combo, mark);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            ui::OnClick(button, mark);
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(control))
            connect(lines, &QPlainTextEdit::undoAvailable, this, [this](bool edited) { changed_ |= edited; });
    }
}

} // namespace twdlgs3

int32_t MYDLGPROC(QWidget* page, uint16_t message, QWidget* control, uint16_t colourCode)
{
    auto* recordPage = dynamic_cast<twdlgs3::CRecordPage*>(page);
    return recordPage && control && message == DBM_WM_CTLCOLOR && recordPage->OnCtlColor(control, colourCode);
}
