#pragma once

// Which queue server services a queue of the directory. A queue's name tells its host: WQ6_FS1 lies on FS1.

#include "twsnapin/network/types.h"

namespace twnet {

/// "FS1.Demo" for "WQ6_FS1.Demo" and for "CN=WQ6_FS1.Demo".
std::string_view AfterQueuePrefix(std::string_view queue);

/// The typeless full name of the queue's first queue server. A name without a dot is looked for beside its host.
nw::Result<std::string> TWGetQServerName(MaybeText queue);

enum class LinkChange { Remove = 0, Add = 1 };

/// Makes the queue server service the queue and lets it log in from the queue's host, or ends both. Names are full.
nw::Code TWLinkQueueServerToQueue(MaybeText queue, MaybeText queueServer, LinkChange change);

} // namespace twnet
