#pragma once

// The password with which the queue server logs in. It is a setting without a default, in a file that only its owner
// should be able to read, and is never shown or traced.

#include <optional>
#include <string>

namespace twnet {

inline constexpr std::string_view kPasswordFile = "C:\\WINDOWS\\TWSNAPIN.INI";
inline constexpr std::string_view kPasswordSection = "TARNWELL";
inline constexpr std::string_view kPasswordKey = "QueueServerPassword";

/// Empty when it is not set, which is traced.
std::optional<std::string> QueueServerPassword();

} // namespace twnet
