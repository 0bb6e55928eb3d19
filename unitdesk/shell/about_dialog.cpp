/*
 * Lays out the about box: the main window's icon beside the title, a version line and a note,
 * above a single OK button.
 */
#include "unitdesk/shell/about_dialog.h"

#include "platform/ui/application.h"
#include "platform/ui/layout.h"

namespace unitdesk {

AboutDialog::AboutDialog() : CUDDialog(100, "About Device Management")
{
    using namespace ui;
    // The picture and the name are made without a parent and enter the dialog through the layout
    // below.
    auto* picture = new QLabel;
    picture->setPixmap(LoadResIcon(Icon::MainFrame).pixmap(64));
    auto* name = new QLabel(ApplicationTitle());
    name->setFont(GetBoldFont());

    SetLayout(this, Column{
                        Row{picture, Column{name, "Tarnwell 6.0",
                                            Note{"Manages the changers, drives and media of your tape servers."}}},
                        Buttons{OkButton()},
                    });
}

} // namespace unitdesk
