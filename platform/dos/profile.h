#pragma once

#include "platform/base/ini.h"

namespace dos {

inline constexpr std::string_view kWindowsDirectory = "C:\\WINDOWS";

/// The INI file at the path; a bare name lies in the Windows directory. Where the path cannot be resolved, reads give
/// their defaults; where the user may not write, writes fail.
base::IniFile Profile(std::string_view path);

} // namespace dos
