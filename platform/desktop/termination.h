#pragma once

// SIGTERM and SIGINT end a program as its own exit does: its event loops end, and what it does after them runs, so
// that its settings are saved and its sockets removed. A file that reaches the file size limit ends nothing: its write
// fails, as on a full disk.

namespace desktop {

/// For the main function, once the application object is there. A signal that comes before the main event loop runs
/// ends that loop as soon as it starts. First it removes the sockets that killed programs of the site have left.
void QuitOnTerminationSignals();

} // namespace desktop
