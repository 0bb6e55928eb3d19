#pragma once

// The diagnostic trace. One set of settings a process decides whether a line is written, and whether to the trace
// file, to the debugger output (standard error) or to a serial port. Patterns are those of base::Format.
//
//     _TWTRACEFILE(0, "NWCreateQueue failed %x", code.Bits());

#include "platform/base/bytes.h"
#include "platform/base/format.h"

#include <optional>

namespace twnet {

/// Reads the settings from section "TRACE" of the module INI, or else of TRACE.INI. False when tracing is off.
bool TWSETTRACEFILE();
/// Sends every level to the file from now on. Without a path the trace file stays the one it was.
void TWSETLOGFILE(std::optional<std::string_view> path, bool debugger);
/// Returns to the settings at load, with which nothing is written.
void ResetTrace();

/// Writes a finished message with the time before it. The result says only whether it passed the filter.
bool TraceMessage(int level, std::string_view message);

template <class... Arguments>
bool _TWTRACEFILE(int level, std::string_view pattern, const Arguments&... arguments)
{
    return TraceMessage(level, base::Format(pattern, arguments...));
}

template <class... Arguments>
void _TRACEFILE(int level, std::string_view pattern, const Arguments&... arguments)
{
    _TWTRACEFILE(level, pattern, arguments...);
}

/// A hex dump of at most 256 bytes, to the file and the debugger output.
bool _TWTRACEHEX(int level, base::ByteView bytes);
/// The same, and tells the debugger output which of the two is off.
bool _TRACEHEX(int level, base::ByteView bytes);

/// A finished message for the debugger output alone, if "trace" is on in the module INI at this moment.
bool _TWOUTPUTDEBUGSTRING(std::string_view message);
/// The same by the product INI.
bool _OUTPUTDEBUGSTRING2(std::string_view message);

} // namespace twnet
