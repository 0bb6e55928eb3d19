/*
 * Sets the colours that the dialogs share and works out the path of the help file from the place
 * of the library.
 */
#include "twdlgs3/sheet/application.h"

#include "platform/base/locations.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "standins/resources/twres3/twres3.h"

namespace twdlgs3 {

void CRecordDlgApp::SetDialogColours(QWidget* dialog)
{
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, ui::kLightGrey);
    // The disabled group is left out, so disabled controls keep the text colour of their palette.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, Qt::black);
    dialog->setPalette(palette);
}

std::string CRecordDlgApp::HelpFile()
{
    const base::HostPath directory = base::FindLibrary(kName).value_or(base::HostPath()).parent_path();
    return directory / base::ToBytes(twres3::TWGETSTRING(twres3::Text::RecordHelpFile));
}

} // namespace twdlgs3
