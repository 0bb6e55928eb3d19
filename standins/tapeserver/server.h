#pragma once

// The tape server: answers requests from the hardware that the site keeps. See docs/tape-server.md.

#include "common/tape_protocol/reply.h"
#include "platform/netware/connections.h"

namespace tapeserver {

struct Answer {
    /// For every standing request on the server, before the replies.
    std::vector<tape::Event> events;
    /// At least one.
    std::vector<tape::Reply> replies;
    /// For the standing request of the window that asked, after the replies.
    std::optional<tape::Event> finished;
};

/// Carries out any request but 21 and 22 for the user logged in on the sender's connection, who needs the operator
/// right of the operation; without it the request is refused with `AccessDenied`. Empty for an unknown code or a
/// block that is too short. Fault name: "TapeServerStatus", whose code is the status with which the request is refused.
std::optional<Answer> Serve(std::string_view server, nw::Connection sender, tape::TapeRequestCode code,
                            base::ByteView block);

} // namespace tapeserver
