#pragma once

// Named places where a test can make a call fail. A stand-in asks before it does its work:
//
//     if (const auto code = base::InjectedFault("AttachToFileServer"))
//         return Code(*code);

#include <optional>
#include <string_view>

namespace base {

/// Makes the named call fail once with the code, after `skip` calls of it that go through.
void FailNext(std::string_view call, int code = 1, int skip = 0);
/// Whether a failure that was asked for has not happened yet.
bool HasPendingFaults();
void ClearFaults();

std::optional<int> InjectedFault(std::string_view call);

} // namespace base
