// nwadmin: a small administrator of the directory, in which the product's snap-in runs. See docs/snap-in.md.

#include "platform/desktop/termination.h"
#include "platform/dos/site_check.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/unsaved_settings.h"
#include "standins/programs/nwadmin/main_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    desktop::QuitOnTerminationSignals();
    ui::InitApplication("Directory Administrator");
    if (const auto message = dos::MissingSiteMessage()) {
        ui::MessageBox(nullptr, *message, ui::Box::Stop);
        return EXIT_FAILURE;
    }
    ui::TellOfUnsavedSettings(&ui::UnsavedSettingsText);
    nwadmin::MainWindow window;
    window.show();
    return QApplication::exec();
}
