#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"

#include <QDialog>

#include <optional>

namespace ui {

struct UnstorableText;
struct OverlongPath;

/// What a step of a dialog decides: to go on, or to end with a result. Any other number is a result too.
enum class Outcome { Stay = 0, Ok = 1, Cancel = 2 };

/// The base of every dialog. A constructor makes the layout; `OnInitDialog` fills it.
class Dialog : public QDialog {
public:
    /// A null parent is `DefaultOwner`.
    Dialog(Id templateId, const QString& caption, QWidget* parent = nullptr);

    /// Prepares the dialog and, unless that ends it, runs it modally.
    Outcome DoModal();
    /// Prepares the dialog and, unless that ends it, shows it without blocking. False when it ended.
    bool ShowModeless();

    /// Ends the dialog, also from inside `OnInitDialog`. `Outcome::Stay` does nothing.
    void EndDialog(Outcome outcome);

    /// OK by any road: its button, the Enter key, a double click. What the operator has put into a field and cannot
    /// be stored as shown is refused first, and so is a path pasted past its field's limit and a number field left
    /// empty; only then does `OnOK` decide.
    void accept() final;

protected:
    /// Runs before the dialog is shown, and may refuse or finish it.
    virtual Outcome OnInitDialog() { return Outcome::Stay; }
    /// Runs from `accept` alone, once the fields have passed.
    virtual Outcome OnOK() { return Outcome::Ok; }
    /// The Cancel button, Escape and the close box.
    virtual Outcome OnCancel() { return Outcome::Cancel; }
    /// The Help button and F1.
    virtual void ShowHelp() {}
    /// Derives all enabling from the dialog's state. Runs after `OnInitDialog`; call it again after a change.
    virtual void UpdateControls() {}

    /// Says what is wrong with the input, and keeps the dialog open with the focus on the control.
    Outcome Reject(const QString& text, QWidget* control = nullptr, Box style = Box::Ok);
    /// Refuses in these words, which name the character for their %s.
    Outcome Reject(const UnstorableText& found, const QString& refusal, Box style = Box::Exclamation);
    /// Refuses a character that the operator has typed or pasted into a field of the dialog, or of `part` of it, and
    /// that bytes cannot hold as shown (see `FindUnstorableText`), then a path pasted past its field's limit (see
    /// `FindOverlongPath`). `accept` does it for the whole dialog; a dialog that checks a part of itself on the way, as
    /// a wizard its page, calls it for that part. False after a refusal.
    bool ValidateTexts(const QWidget* part = nullptr);
    /// Says that the field holds a character that cannot be stored. A program's dialogs say it in its own words.
    virtual void RefuseCharacter(const UnstorableText& found);
    /// Says how long the path is and how long it may be. A program's dialogs may say it in their own words.
    virtual void RefusePathLength(const OverlongPath& found);
    /// Brings the control into view before a refusal names it; false when that cannot be. A sheet turns to its page.
    virtual bool ShowControl(QWidget* /*control*/) { return true; }

    /// Whether `ShowModeless` runs the dialog; known by the time of `OnInitDialog`.
    bool IsModeless() const { return modeless_; }

    void keyPressEvent(QKeyEvent* event) override;

private:
    void reject() final { EndDialog(OnCancel()); }
    bool Prepare();
    /// An empty number field would count as 0, which may delete or expire what the operator meant to keep.
    bool ValidateNumbers();

    std::optional<Outcome> outcome_;
    bool modeless_ = false;
};

} // namespace ui
