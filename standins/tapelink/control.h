#pragma once

// What tests and benchmarks can do to the link beyond its three calls.

#include "common/tape_protocol/reply.h"

#include <functional>

namespace tapelink {

struct SentRequest {
    int code = 0;
    base::Bytes block;
    std::string server;
    int replyMessage = 0;
};

/// Is told of every request, also of one that is then refused. Null ends that.
void ObserveRequests(std::function<void(const SentRequest&)> observer);

/// Gives the events to every standing request on the server, in this program and in the site's others.
void RaiseEvents(std::string_view server, const std::vector<tape::Event>& events);

} // namespace tapelink
