#pragma once

// The process's Btrieve client. It starts by itself with the first open, so only a program that wants to know
// early starts it.

#include "platform/btrieve/status.h"

namespace btrieve {

/// After a failure no file opens until the client is started again or stopped. Fault name: "BtrieveStart".
Status StartClient();
/// Ends the use of every open file. Fault name: "BtrieveStop".
Status StopClient();

bool IsClientAvailable();
/// Changes with every stop; a file serves only during the run in which it was opened.
unsigned ClientRun();

} // namespace btrieve
