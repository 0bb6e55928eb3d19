#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"

#include <QDialog>

#include <optional>

namespace ui {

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

protected:
    /// Runs before the dialog is shown, and may refuse or finish it.
    virtual Outcome OnInitDialog() { return Outcome::Stay; }
    virtual Outcome OnOK() { return Outcome::Ok; }
    /// The Cancel button, Escape and the close box.
    virtual Outcome OnCancel() { return Outcome::Cancel; }
    /// The Help button and F1.
    virtual void ShowHelp() {}
    /// Derives all enabling from the dialog's state. Runs after `OnInitDialog`; call it again after a change.
    virtual void UpdateControls() {}

    /// Says what is wrong with the input, and keeps the dialog open with the focus on the control.
    Outcome Reject(const QString& text, QWidget* control = nullptr, Box style = Box::Ok);
    /// Refuses as `Reject` does a character that the operator has typed or pasted into a field of the dialog, or of
    /// `part` of it, and that bytes cannot hold as shown (see `FindUnstorableText`). The refusal names it for its %s.
    /// False after a refusal.
    bool ValidateTexts(const QString& refusal, Box style = Box::Exclamation, const QWidget* part = nullptr);

    /// Whether `ShowModeless` runs the dialog; known by the time of `OnInitDialog`.
    bool IsModeless() const { return modeless_; }

    void keyPressEvent(QKeyEvent* event) override;

private:
    void accept() final { EndDialog(OnOK()); }
    void reject() final { EndDialog(OnCancel()); }
    bool Prepare();

    std::optional<Outcome> outcome_;
    bool modeless_ = false;
};

} // namespace ui
