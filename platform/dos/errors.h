#pragma once

// The calls here answer as those of the network client do, with DOS's codes or, where a server refuses, with its.
// Each can be made to fail with base::FailNext under its own name.

#include "platform/netware/code.h"

namespace dos {

using nw::Code;
using nw::kOk;
using nw::Result;

inline constexpr Code kFileNotFound = 2;
inline constexpr Code kPathNotFound = 3;
inline constexpr Code kAccessDenied = 5;
inline constexpr Code kInvalidDrive = 15;
inline constexpr Code kWriteFault = 29;
inline constexpr Code kReadFault = 30;

} // namespace dos
