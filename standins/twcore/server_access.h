#pragma once

#include <string_view>

namespace twcore {

/// Whether the server's engine and home directory can be reached.
bool TWISSERVERAVAILABLE(std::string_view server);

} // namespace twcore
