/*
 * Gives the fields of pages and dialogs their shading, and hands an optional font to single
 * controls.
 */
#include "twstatus/controls/sheet/shaded.h"

#include "platform/ui/shading.h"

#include <QPlainTextEdit>

namespace twstatus {
namespace {

void ShadeFields(QWidget* window)
{
    ui::ShadeReadOnlyFields(window);
    // Multi-line fields are shaded even when they can be edited. The search covers the children
    // that exist now, so they must be made before the initialisation.
    for (QPlainTextEdit* field : window->findChildren<QPlainTextEdit*>())
        ui::Shade(field);
}

void SetControlFont(const QWidget* window, ui::Id id, const std::optional<QFont>& font)
{
    if (QWidget* control = ui::FindControl(window, id); control && font)
        control->setFont(*font);
}

} // namespace

void C_PropertyPage::SubclassPageControls()
{
    ShadeFields(this);
    // A font set before the initialisation is dropped here, so an override sets its own after
    // calling the base.
    pageFont_.reset();
}

void C_PropertyPage::SetPageControlFont(ui::Id control)
{
    SetControlFont(this, control, pageFont_);
}

ui::Outcome CShadedDialog::InitShadedDialog()
{
    ShadeFields(this);
    dialogFont_.reset();
    return ui::Outcome::Stay;
}

void CShadedDialog::SetShadedControlFont(ui::Id control)
{
    SetControlFont(this, control, dialogFont_);
}

} // namespace twstatus
