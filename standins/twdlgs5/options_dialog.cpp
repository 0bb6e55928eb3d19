/*
 * Builds the dialog for the job status options and hands its choices back to the caller. The
 * constructor fills the controls from the present settings, and JSFVIEWCONFIGDLG runs the dialog
 * and copies the results out.
 */
#include "standins/twdlgs5/options_dialog.h"

#include "platform/base/text.h"
#include "platform/ui/layout.h"
#include "standins/twdlgs5/twdlgs5.h"

namespace twdlgs5 {

OptionsDialog::OptionsDialog(QWidget* owner, int viewConfig, int deletePeriod, std::string_view hostServer)
    : Dialog(kTemplate, "Job Status Options", owner)
{
    using namespace ui;
    auto* host = ui::Control<QLabel>(kHost, base::ToQString(hostServer));
    SetLayout(this, Column{
                        Form{"Host server:", host},
                        Group{"Session Information shows", Column{errors_, warnings_, all_}},
                        Group{"Old jobs", Column{Row{"&Keep job information for", days_, "days", Stretch{}},
                                                 Note{"Older information is deleted whenever a server's jobs are "
                                                      "listed, also on servers other than the host."}}},
                        Buttons{},
                    });
    (viewConfig == kViewErrors ? errors_ : viewConfig == kViewErrorsAndWarnings ? warnings_ : all_)->setChecked(true);
    // A negative period leaves the field as it was created.
    if (deletePeriod >= 0)
        days_->SetValue(deletePeriod);
}

int OptionsDialog::ViewConfig() const
{
    // Whatever is not one of the first two buttons counts as all, just as the constructor checks
    // that button for an unknown number.
    return errors_->isChecked() ? kViewErrors : warnings_->isChecked() ? kViewErrorsAndWarnings : kViewAll;
}

bool JSFVIEWCONFIGDLG(QWidget* owner, int& viewConfig, int& deletePeriod, std::string_view hostServer)
{
    OptionsDialog dialog(owner, viewConfig, deletePeriod, hostServer);
    if (dialog.DoModal() != ui::Outcome::Ok)
        return false;
    // Reached only after OK, so any other outcome leaves both of the caller's values as they were.
    viewConfig = dialog.ViewConfig();
    deletePeriod = dialog.DeletePeriod();
    return true;
}

} // namespace twdlgs5
