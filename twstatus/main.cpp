#include "platform/desktop/termination.h"
#include "twstatus/app/js_app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Qt takes its own options out of the arguments.
    QApplication application(argc, argv);
    desktop::QuitOnTerminationSignals();
    twstatus::CJSApp app(QApplication::arguments().mid(1));
    const bool started = app.InitInstance();
    if (started)
        QApplication::exec();
    app.ExitInstance();
    return started ? EXIT_SUCCESS : EXIT_FAILURE;
}
