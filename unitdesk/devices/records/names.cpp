/*
 * Fills numbers into patterns from the text resources to make the names under which records are
 * stored and found. Storing and looking up must pass the same numbers, or the name will not match.
 */
#include "unitdesk/devices/records/names.h"

#include "platform/base/format.h"
#include "unitdesk/shell/support/res_library.h"

namespace unitdesk {
namespace {

constexpr int kLongestName = 127;

template <class... Numbers>
std::string FormatName(Text pattern, Numbers... numbers)
{
    return base::ToBytes(base::FormatText(LoadResString(pattern), numbers...).left(kLongestName));
}

} // namespace

std::string FormatAdapterName(std::uint16_t adapter)
{
    return FormatName(Text::AdapterNamePattern, adapter);
}

std::string FormatDeviceName(std::uint16_t device)
{
    return FormatName(Text::DeviceNamePattern, device);
}

std::string FormatDriveMediaName(std::uint16_t drive)
{
    return FormatName(Text::DriveMediaNamePattern, drive);
}

// The slot goes in as stored, counted from 0, unlike the slot numbers shown to the operator.
std::string FormatSlotMediaName(std::uint16_t changer, std::uint32_t slot)
{
    return FormatName(Text::SlotMediaNamePattern, changer, slot);
}

} // namespace unitdesk
