#pragma once

// Why the host server cannot be used, where that is not what it seems.

#include <string_view>

namespace twstatus {

/// Whether the product's state on the server could not be read because nothing could be written there, as on a full
/// disk. The connection then stands, and the product may well be running.
bool IsHostStateUnwritable(std::string_view host);

} // namespace twstatus
