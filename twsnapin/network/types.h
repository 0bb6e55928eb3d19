#pragma once

// What the network utilities share: their own result codes, beside those of the network client, and their texts.

#include "platform/netware/bindery.h"
#include "twsnapin/util/string_list.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace twnet {

/// A text that the caller may leave out, which is not the same as passing an empty one.
using MaybeText = std::optional<std::string_view>;

inline constexpr nw::Code kNoRoom = 1;
inline constexpr nw::Code kNoConnection = 2;
inline constexpr nw::Code kMissingArgument = 3;
/// The answer "no" to a question about the directory.
inline constexpr nw::Code kNotInDirectory = 4;
inline constexpr nw::Code kEngineNotRunning = 5;
inline constexpr nw::Code kNoEngineState = 6;
inline constexpr nw::Code kNoServerGiven = 7;
inline constexpr nw::Code kNoBuffer = 8;
inline constexpr nw::Code kNoMoreEntries = 9;
/// The client's own code is in the trace.
inline constexpr nw::Code kSetupFailed = 10;
inline constexpr nw::Code kQueueNotCreated = 11;
inline constexpr nw::Code kDirectoryConnectionWanted = 22;
inline constexpr nw::Code kBinderyConnectionWanted = 23;
inline constexpr nw::Code kNoHomeDirectory = 26;
inline constexpr nw::Code kHomeUnreachable = 27;

/// A call's code, with the one that says "it is so already" taken for success.
constexpr nw::Code Forgiving(nw::Code alreadySo, nw::Code code)
{
    return code == alreadySo ? nw::kOk : code;
}

} // namespace twnet
