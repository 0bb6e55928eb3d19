#pragma once

// The bases of TWSTATUS's pages and dialogs, whose read-only and multi-line fields have the button-face colour.

#include "platform/ui/property_sheet.h"

namespace twstatus {

class C_PropertyPage : public ui::PropertyPage {
public:
    using PropertyPage::PropertyPage;

protected:
    /// An override calls this.
    void OnInitDialog() override { SubclassPageControls(); }
    /// Gives the control the page font, when there is one.
    void SetPageControlFont(ui::Id control);

    /// None after the initialisation, until the page sets one.
    std::optional<QFont> pageFont_;

private:
    void SubclassPageControls();
};

class CShadedDialog : public ui::Dialog {
public:
    using Dialog::Dialog;

protected:
    /// An override calls this.
    ui::Outcome OnInitDialog() override { return InitShadedDialog(); }
    /// Gives the control the dialog font, when there is one.
    void SetShadedControlFont(ui::Id control);

    /// None after the initialisation, until the dialog sets one.
    std::optional<QFont> dialogFont_;

private:
    ui::Outcome InitShadedDialog();
};

} // namespace twstatus
