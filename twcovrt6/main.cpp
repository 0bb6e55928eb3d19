/*
 * Runs the wizard under a QApplication and turns its result into the exit status.
 */
#include "platform/desktop/termination.h"
#include "twcovrt6/convert_app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    desktop::QuitOnTerminationSignals();
    return twcovrt6::CConvertApp().InitInstance() ? EXIT_SUCCESS : EXIT_FAILURE;
}
