#pragma once

// What the operator reads when a request has finished.

#include "common/tape_protocol/reply.h"
#include "unitdesk/devices/link/requests.h"
#include "unitdesk/shell/support/res_library.h"

namespace unitdesk {

/// The text that names the request whose reply has this number; empty when that reply is never shown.
std::optional<Text> ResultTextOf(ReplyMessage message);

Text StatusExplanation(tape::Status status);

/// The outcome, the reason for a failure, the server and the devices, which are looked up in the document.
QString DescribeRequestResult(Text request, const tape::Reply& reply, const CTSDoc& document);

/// Shows that description in a box of the document's window, once the boxes that wait before it have been closed.
void FormatRequestResult(Text request, const tape::Reply& reply, const CTSDoc& document);

} // namespace unitdesk
