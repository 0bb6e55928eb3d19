#pragma once

// Installing the product's queue and queue server on a host: in the directory where the workstation has a directory
// login on it, else in its bindery. An installation can be repeated, and is never rolled back.
//
// Beside the client's codes these give kNoServerGiven, kMissingArgument and, when the connection to the host cannot
// be examined, kNoConnection.

#include "twsnapin/network/queues/default_queue.h"

namespace twnet {

// Every failure counts as "no".
/// Whether the user may set up objects on the server.
bool TWSetupIsSuperUser(MaybeText server);
/// Whether the user may change the directory at [Root].
bool TWSetupIsDSSuperUser(MaybeText server);

// The objects get their fixed names whatever `name` says. `home` is "VOLUME:DIRECTORY"; a queue does not use it.
nw::Code TWSetupQueue(MaybeText server, MaybeText name, MaybeText home);
nw::Code TWSetupPrintQueue(MaybeText server, MaybeText name, MaybeText home);
nw::Code TWSetupQueueServer(MaybeText server, MaybeText name, MaybeText home);
nw::Code TWSetupPrintQueueServer(MaybeText server, MaybeText name, MaybeText home);

/// The queue that an installation on the server has made.
nw::Result<Queue> TWGetSetupQueue(MaybeText server);

/// In the directory, the product's own classes, which are defined if need be, or those for printing.
enum class Classes { Product = 0, Print = 1 };

nw::Code TWAddCorrectlyNamedQueue(std::string_view server, const ConnectionInfo& login, QueueSetupInfo& info,
                                  Classes classes);
/// Puts the name of the server's queue into `info`.
nw::Code TWAddQServerCommonCode(std::string_view server, const ConnectionInfo& login, QueueSetupInfo& info,
                                Classes classes);

} // namespace twnet
