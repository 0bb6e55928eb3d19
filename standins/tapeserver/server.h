#pragma once

// The tape server: answers requests from the hardware that the site keeps. See docs/tape-server.md.

#include "common/tape_protocol/reply.h"

namespace tapeserver {

struct Answer {
    /// For every standing request on the server, before the replies.
    std::vector<tape::Event> events;
    /// At least one.
    std::vector<tape::Reply> replies;
    /// For the standing request of the window that asked, after the replies.
    std::optional<tape::Event> finished;
};

/// Carries out any request but 21 and 22. Empty for an unknown code or a block that is too short.
/// Fault name: "TapeServerStatus", whose code is the status with which the request is refused.
std::optional<Answer> Serve(std::string_view server, tape::TapeRequestCode code, base::ByteView block);

} // namespace tapeserver
