// halcue [card id]: the cue cards.

#include "help/halcue/master_screen.h"
#include "platform/base/locations.h"
#include "platform/desktop/termination.h"
#include "platform/ui/application.h"
#include "platform/ui/unsaved_settings.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Qt needs the application object before any widget or message box exists, so it precedes even
    // LoadTexts, which may have to show a message.
    QApplication application(argc, argv);
    desktop::QuitOnTerminationSignals();
    ui::InitApplication("Cue Cards");
    ui::TellOfUnsavedSettings(&ui::UnsavedSettingsText);
    const auto texts = halcue::TMaster_Screen::LoadTexts(base::ProgramDirectory());
    if (!texts)
        return EXIT_FAILURE;
    halcue::TMaster_Screen Master_Screen(*texts, base::ProgramDirectory());
    // Closing either window ends the program, even while the other one still exists hidden.
    Master_Screen.FormClose = Master_Screen.Cuecard_Screen.FormClose = [] { QApplication::exit(); };
    // Without an argument value(1) is an empty string, which leads to the menu.
    Master_Screen.FormActivate(QApplication::arguments().value(1));
    return QApplication::exec();
}
