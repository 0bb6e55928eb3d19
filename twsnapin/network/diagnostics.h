#pragma once

// How the network utilities write to the trace. A failure's pattern takes the code as its first argument:
//
//     if (Failed(connection, "Operation :NWGetConnectionID failed %x, Server %s\n", server))
//         return connection.Error();

#include "platform/netware/code.h"
#include "twsnapin/util/trace.h"

#include <cstdio>

namespace twnet {

inline constexpr int kFailureLevel = 0;
inline constexpr int kDetailLevel = 8;

template <class... Arguments>
void TracePrintf(std::string_view pattern, const Arguments&... arguments)
{
    _TWTRACEFILE(kFailureLevel, pattern, arguments...);
}

template <class... Arguments>
void TraceDetail(std::string_view pattern, const Arguments&... arguments)
{
    _TWTRACEFILE(kDetailLevel, pattern, arguments...);
}

/// At most 255 characters to the debugger output, whatever the trace settings say.
template <class... Arguments>
void DebugPrintf(std::string_view pattern, const Arguments&... arguments)
{
    std::fprintf(stderr, "%.255s", base::Format(pattern, arguments...).c_str());
}

/// Whether a call failed, which is then traced.
template <class... Arguments>
bool Failed(nw::Code code, std::string_view pattern, const Arguments&... arguments)
{
    if (code.Failed())
        TracePrintf(pattern, code.Bits(), arguments...);
    return code.Failed();
}

template <class Value, class... Arguments>
bool Failed(const nw::Result<Value>& result, std::string_view pattern, const Arguments&... arguments)
{
    return Failed(result.Error(), pattern, arguments...);
}

/// Passes a call's code or result on, and traces it if it is a failure.
template <class Outcome, class... Arguments>
Outcome Traced(Outcome outcome, std::string_view pattern, const Arguments&... arguments)
{
    Failed(outcome, pattern, arguments...);
    return outcome;
}

} // namespace twnet
