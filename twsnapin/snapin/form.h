#pragma once

// The snap-in's dialogs and pages are forms in a window that somebody else has made. Their exported procedures pass
// the window's messages on to them.

#include "platform/ui/dialog.h"
#include "standins/snapin_host/snap_in.h"

namespace twsnapin {

/// A constructor gives the window its controls and fills them. The window owns the form.
class DialogForm : public QObject {
public:
    explicit DialogForm(QWidget* window) : QObject(window), window_(window) {}

    /// Each says whether it has handled the message.
    virtual bool OnCommand(int /*control*/) { return false; }
    virtual bool OnApply() { return false; }
    virtual bool OnHelp() { return false; }

protected:
    /// A button whose click is the command with its id.
    QPushButton* Button(int id, const QString& text);

    QWidget* const window_;
};

/// False too when the window has no form.
bool Dispatch(QWidget* window, nwa::DialogMessage message, int control);

/// The dialog procedure of a form.
template <class Form>
std::int16_t RunForm(QWidget* window, nwa::DialogMessage message, int control)
{
    if (message != nwa::DialogMessage::Init || !window || window->layout())
        return Dispatch(window, message, control);
    new Form(window);
    return true;
}

/// Runs the procedure's form in a modal dialog, which the form ends with `EndDialog`. Gives its `ui::Outcome`, or a
/// negative code when there can be no dialog. Fault name: "DialogBox".
int DialogBox(const QString& caption, nwa::DialogProc* procedure);
void EndDialog(QWidget* window, ui::Outcome outcome);

} // namespace twsnapin
