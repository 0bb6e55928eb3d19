// helpview [file]: the help viewer. Programs start it through desktop::WinHelp, with their request as its arguments.

#include "platform/base/text.h"
#include "platform/desktop/termination.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "standins/programs/helpview/viewer.h"

#include <QApplication>

// Arguments that do not decode as a request are read as a plain file name, taken from the first
// one; with none, TARNWELL.HLP is opened.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    desktop::QuitOnTerminationSignals();
    ui::InitApplication("Help");

    desktop::Packet arguments;
    for (const QString& argument : QApplication::arguments().mid(1))
        arguments.push_back(base::ToBytes(argument));
    const desktop::HelpRequest request = desktop::DecodeHelpRequest(arguments).value_or(
        desktop::HelpRequest{.file = arguments.empty() ? "TARNWELL.HLP" : arguments.front()});

    auto book = helpview::HelpBook::Load(request.file);
    if (!book) {
        ui::MessageBox(nullptr, "There is no help file named " + base::ToQString(request.file) + '.', ui::Box::Stop);
        return EXIT_FAILURE;
    }

    helpview::Viewer viewer(request.file, std::move(*book));
    const auto listener = desktop::ListenForHelp(request.file, [&](const auto& next) { viewer.Show(next); });
    // Without a listener of its own, this process tries to hand the request to a viewer that is
    // already running and ends if that works. If it does not, the window here shows the request
    // itself.
    if (!listener && desktop::PostToHelpViewer(request))
        return EXIT_SUCCESS;
    // Queued, so that Show first runs inside the event loop that exec starts; it may open the
    // modal search dialog or close the window.
    QMetaObject::invokeMethod(
        &viewer, [&] { viewer.Show(request); }, Qt::QueuedConnection);
    return QApplication::exec();
}
