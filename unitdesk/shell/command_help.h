#pragma once

#include <cstdint>

namespace unitdesk {

/// The help topic on a server window's command; 0 when it has none.
std::uint32_t HelpContextOf(int command);

} // namespace unitdesk
