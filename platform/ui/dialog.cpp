/*
 * Takes a dialog from its preparation to its result. Both ways of showing it go through `Prepare`,
 * which shows nothing once `OnInitDialog` has ended the dialog. Later `accept` and `reject` pass
 * the answer of their hook to `EndDialog`, which keeps it in `outcome_` for `DoModal` to return.
 */
#include "platform/ui/dialog.h"

#include "platform/base/format.h"
#include "platform/ui/application.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"

#include <QKeyEvent>

namespace ui {

Dialog::Dialog(Id templateId, const QString& caption, QWidget* parent) : QDialog(parent ? parent : DefaultOwner())
{
    SetTemplateId(this, templateId);
    setWindowTitle(caption);
    Handle<WM_COMMANDHELP>(this, [this](const WM_COMMANDHELP&) {
        ShowHelp();
        return true;
    });
}

bool Dialog::Prepare()
{
    outcome_.reset();
    // If `OnInitDialog` has already called `EndDialog` itself, that result stands and the returned
    // one is ignored.
    EndDialog(OnInitDialog());
    if (!outcome_)
        UpdateControls();
    return !outcome_;
}

Outcome Dialog::DoModal()
{
    modeless_ = false;
    if (Prepare()) {
        const NormalCursor cursor;
        exec();
    }
    // `exec` also returns when the dialog is merely hidden, with no outcome set; that counts as
    // Cancel.
    return outcome_.value_or(Outcome::Cancel);
}

bool Dialog::ShowModeless()
{
    modeless_ = true;
    if (Prepare())
        show();
    return !outcome_;
}

void Dialog::EndDialog(Outcome outcome)
{
    if (outcome == Outcome::Stay || outcome_)
        return;
    // Set before `done`, so that a nested call from a slot of its signals stops at the check
    // above.
    outcome_ = outcome;
    done(static_cast<int>(outcome));
}

Outcome Dialog::Reject(const QString& text, QWidget* control, Box style)
{
    MessageBox(this, text, style);
    if (control)
        Focus(control);
    return Outcome::Stay;
}

void Dialog::accept()
{
    if (ValidateTexts() && ValidateNumbers())
        EndDialog(OnOK());
}

bool Dialog::ValidateNumbers()
{
    IntegerField* empty = FindEmptyNumber(this);
    // Even when the field cannot be brought into view, the answer is false and the dialog stays
    // open.
    if (empty && ShowControl(empty))
        empty->Validate();
    return !empty;
}

Outcome Dialog::Reject(const UnstorableText& found, const QString& refusal, Box style)
{
    return Reject(base::FormatText(refusal, found.character), found.field, style);
}

bool Dialog::ValidateTexts(const QWidget* part)
{
    if (const auto found = FindUnstorableText(part ? part : this)) {
        if (ShowControl(found->field))
            RefuseCharacter(*found);
        return false;
    }
    const auto overlong = FindOverlongPath(part ? part : this);
    if (overlong && ShowControl(overlong->field))
        RefusePathLength(*overlong);
    return !overlong;
}

void Dialog::RefuseCharacter(const UnstorableText& found)
{
    Reject(found, "This field cannot contain %s: only the characters of the workstation's code page can be stored, "
                  "and no control characters. Remove it, and try again.");
}

void Dialog::RefusePathLength(const OverlongPath& found)
{
    Reject(base::FormatText("This path has %d characters, but this field can take at most %d. Enter a shorter one.",
                            found.size, found.limit),
           found.field, Box::Exclamation);
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    // Other keys must reach QDialog, which turns Enter into the default button and Escape into
    // `reject`.
    if (event->key() == Qt::Key_F1)
        ShowHelp();
    else
        QDialog::keyPressEvent(event);
}

} // namespace ui
