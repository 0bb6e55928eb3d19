/*
 * Gives a plain dialog its colours and shading, and fits its size before centring, which depends
 * on that size.
 */
#include "twdlgs3/sheet/record_dialog.h"

#include "platform/ui/application.h"
#include "platform/ui/shading.h"
#include "twdlgs3/sheet/application.h"

namespace twdlgs3 {

ui::Outcome CRecordDialog::OnInitDialog()
{
    CRecordDlgApp::SetDialogColours(this);
    ui::ShadeReadOnlyFields(this);
    adjustSize();
    ui::CenterOverWindow(this, parentWidget());
    return ui::Outcome::Stay;
}

} // namespace twdlgs3
