#pragma once

#include "twsnapin/network/types.h"

namespace twnet {

/// Network (4 bytes) and node (6).
using WorkstationAddress = std::array<std::uint8_t, 10>;

/// Reads "WS-1234-5" or "00001234-000000000005". Empty without the hyphen, and for a number that is too long or not
/// hexadecimal.
std::optional<WorkstationAddress> ParseWorkstationAddress(std::string_view text);
std::string FormatWorkstationAddress(const WorkstationAddress& address);

} // namespace twnet
