#pragma once

#include "platform/ui/dialog.h"
#include "unitdesk/shell/support/res_library.h"

namespace unitdesk {

/// The control id of a dialog's Help button.
constexpr int kHelpButton = 1108;

/// The base of every dialog of the device manager.
class CUDDialog : public ui::Dialog {
public:
    using ui::Dialog::Dialog;

    ui::Outcome RunResDialog() { return DoModal(); }
    /// Shows the dialog modelessly, owned by `parent`; null is the main window.
    bool CreateResDialog(ui::Id templateId, QWidget* parent);

protected:
    /// Says with the stop icon why the operation cannot be done, and ends the dialog with Cancel.
    ui::Outcome Refuse(Text reason);

    using ui::Dialog::Reject;
    ui::Outcome Reject(Text complaint, QWidget* control = nullptr, ui::Box style = ui::Box::Ok);
    /// A character that the operator put into a field and that the server cannot store as shown.
    void RefuseCharacter(const ui::UnstorableText& found) override;
};

/// Makes a dialog and runs it modally. If that fails, the operator is told and nothing else happens.
template <class Dialog, class... Arguments>
ui::Outcome RunDialog(Arguments&&... arguments)
{
    try {
        return Dialog(std::forward<Arguments>(arguments)...).RunResDialog();
    } catch (const std::exception&) {
        ResMessageBox(Text::DialogFailed);
        return ui::Outcome::Cancel;
    }
}

} // namespace unitdesk
