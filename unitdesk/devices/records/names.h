#pragma once

// The generated names under which a document keeps its records.

#include <cstdint>
#include <string>

namespace unitdesk {

std::string FormatAdapterName(std::uint16_t adapter);
/// Of a changer or a drive.
std::string FormatDeviceName(std::uint16_t device);
std::string FormatDriveMediaName(std::uint16_t drive);
std::string FormatSlotMediaName(std::uint16_t changer, std::uint32_t slot);

} // namespace unitdesk
