#include "platform/desktop/termination.h"

#include "platform/desktop/channel.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace desktop {
namespace {

/// A signal handler may do little more than write: it tells the event loop through this pair of sockets.
int signalSockets[2] = {-1, -1};

void OnSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSockets[0], &byte, 1);
    errno = saved;
}

void Quit()
{
    char bytes[16];
    while (::read(signalSockets[1], bytes, sizeof bytes) > 0) {
    }
    // Ends every loop that runs, modal ones too, and asks nothing: quit() would first close the windows, which may
    // ask the operator. The queued call ends the main loop should it start only afterwards.
    QCoreApplication::exit(EXIT_SUCCESS);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(EXIT_SUCCESS); }, Qt::QueuedConnection);
}

} // namespace

void QuitOnTerminationSignals()
{
    // A file past the size limit then fails its write with EFBIG, which counts as a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Nothing removes the sockets of a program that a signal like SIGKILL ends, so the next to start does.
    RemoveStaleSockets();
    if (signalSockets[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalSockets) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, &Quit);

    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

} // namespace desktop
