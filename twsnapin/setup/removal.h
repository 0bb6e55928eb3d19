#pragma once

// Removing what installation.h makes, with its codes. An object that is not there counts as removed. In the
// directory the object's class goes too, unless it is still in use or the user may not remove it.

#include "twsnapin/network/connection/connection_info.h"

namespace twnet {

inline constexpr nw::Code kNoQueueName = 11;

/// In the directory, `name` is the queue's full name.
nw::Code TWDeleteQueue(MaybeText server, MaybeText name);
nw::Code TWDeleteQueueServer(MaybeText server);

nw::Code TWDeleteQueueCommonCode(std::string_view name, const ConnectionInfo& login);
nw::Code TWDeleteQServerCommonCode(std::string_view server, const ConnectionInfo& login);

} // namespace twnet
