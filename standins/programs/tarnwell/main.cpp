// tarnwell: the stand-in for the product's manager. It takes no arguments, and ignores any.

#include "platform/desktop/termination.h"
#include "platform/dos/site_check.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/unsaved_settings.h"
#include "standins/programs/tarnwell/manager_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Must exist before any widget, and so before the message box below.
    QApplication application(argc, argv);
    desktop::QuitOnTerminationSignals();
    ui::InitApplication(manager::ManagerWindow::kCaption);
    // Checked before the window is made, because its constructor already uses the product
    // directory and the server list. A complaint ends the program with a failure code.
    if (const auto complaint = dos::MissingSiteMessage()) {
        ui::MessageBox(nullptr, *complaint, ui::Box::Stop);
        return EXIT_FAILURE;
    }
    ui::TellOfUnsavedSettings(&ui::UnsavedSettingsText);
    manager::ManagerWindow window;
    ui::SetMainWindow(&window);
    window.show();
    return QApplication::exec();
}
