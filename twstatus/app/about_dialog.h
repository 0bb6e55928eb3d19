#pragma once

#include "platform/ui/dialog.h"

namespace twstatus {

class CJSAboutDlg : public ui::Dialog {
public:
    explicit CJSAboutDlg(QWidget* parent);

private:
    /// Only OK ends the box.
    ui::Outcome OnCancel() override { return ui::Outcome::Stay; }
};

} // namespace twstatus
