#include "platform/desktop/termination.h"
#include "unitdesk/shell/ud_app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Qt takes its own options out of the arguments.
    QApplication application(argc, argv);
    desktop::QuitOnTerminationSignals();
    unitdesk::CUDApp app(QApplication::arguments().mid(1));
    if (!app.InitInstance())
        return EXIT_FAILURE;
    QApplication::exec();
    return app.ExitInstance();
}
