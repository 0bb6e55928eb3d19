#include "unitdesk/shell/support/ud_dialog.h"

#include "platform/ui/application.h"

namespace unitdesk {

bool CUDDialog::CreateResDialog(ui::Id templateId, QWidget* parent)
{
    ui::SetTemplateId(this, templateId);
    setParent(parent ? parent : ui::MainWindow(), windowFlags());
    return ShowModeless();
}

ui::Outcome CUDDialog::Refuse(Text reason)
{
    ResMessageBox(reason, ui::Box::Stop);
    return ui::Outcome::Cancel;
}

ui::Outcome CUDDialog::Reject(Text complaint, QWidget* control, ui::Box style)
{
    return Reject(LoadResString(complaint), control, style);
}

void CUDDialog::RefuseCharacter(const ui::UnstorableText& found)
{
    Reject(found, LoadResString(Text::CharacterRefused));
}

} // namespace unitdesk
