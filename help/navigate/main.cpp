/*
 * Starts the navigator, and ends with a failure code before showing a window when FormCreate
 * cannot load its texts.
 */
#include "help/navigate/main_form.h"
#include "platform/base/locations.h"
#include "platform/desktop/termination.h"
#include "platform/ui/application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    desktop::QuitOnTerminationSignals();
    ui::InitApplication("navigate");
    navigate::TForm1 Form1;
    if (!Form1.FormCreate(base::ProgramDirectory()))
        return EXIT_FAILURE;
    Form1.show();
    return QApplication::exec();
}
