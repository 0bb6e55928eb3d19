/*
 * Checks for the site first and shows the wizard only if nothing is missing; otherwise a stop box
 * gives the reason and InitInstance returns false.
 */
#include "twcovrt6/convert_app.h"

#include "platform/dos/site_check.h"
#include "platform/ui/application.h"
#include "twcovrt6/texts.h"
#include "twcovrt6/wizard.h"

namespace twcovrt6 {

bool CConvertApp::InitInstance()
{
    ui::InitApplication(LoadText(Text::Title));
    if (const auto complaint = dos::MissingSiteMessage()) {
        ui::MessageBox(nullptr, *complaint, ui::Box::Stop);
        return false;
    }
    CConvertWizardDlg wizard;
    ui::SetMainWindow(&wizard);
    wizard.DoModal();
    return true;
}

} // namespace twcovrt6
