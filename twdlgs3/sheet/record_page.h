#pragma once

#include "platform/ui/layout.h"
#include "platform/ui/property_sheet.h"
#include "standins/resources/twres3/twres3.h"
#include "twdlgs3/sheet/field_pair.h"
#include "twdlgs3/sheet/modes.h"

namespace twdlgs3 {

using twres3::Text;
using twres3::TWGETSTRING;
using twres3::TWLOADSTRING;

class CRecordSheet;

/// The base of every page of a `CRecordSheet`.
class CRecordPage : public ui::PropertyPage {
public:
    using PropertyPage::OnKillActive;
    using PropertyPage::PropertyPage;

    /// Whether the operator has touched a watched control, even if only to put its value back. Cancel then asks.
    bool IsChanged() const { return changed_; }

    /// Whether the sheet's act button is enabled when the page comes to the front.
    virtual bool OffersAct() const { return false; }
    /// Hands the selected session to the caller. False when there is none that can be acted on.
    virtual bool PrepareAct() { return false; }
    /// Refuses a character that the operator put into one of the page's fields and that the record cannot hold as
    /// shown. A field with a refusal of its own names the character in that.
    virtual void RefuseCharacter(const ui::UnstorableText& text);

    /// Gives a read-only edit the face colour, or for DBM_CTLCOLOR_WINDOW any control the window colour. False for
    /// all others, which keep theirs.
    bool OnCtlColor(QWidget* control, int colourCode);

protected:
    /// An override calls this first.
    void OnInitDialog() override;

    CRecordSheet& RecordSheet() const;

    /// Makes the operator's changes to these fields, pairs, combos and check boxes set the changed flag.
    void Watch(std::initializer_list<QWidget*> controls);
    void MarkChanged() { changed_ = true; }

    /// Says with the stop icon what is wrong, and gives the control the focus. The result is false.
    bool Refuse(const QString& text, QWidget* control = nullptr) { return Reject(text, control, ui::Box::Stop); }
    bool Refuse(Text text, QWidget* control = nullptr) { return Refuse(TWGETSTRING(text), control); }

private:
    bool changed_ = false;
};

/// A label that has an id.
inline QLabel* Label(ui::Id id, const QString& text)
{
    return ui::Control<QLabel>(id, text);
}

} // namespace twdlgs3
