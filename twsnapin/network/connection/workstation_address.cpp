#include "twsnapin/network/connection/workstation_address.h"

#include "platform/base/format.h"

#include <charconv>

namespace twnet {
namespace {

constexpr std::string_view kPrefix = "WS-";
constexpr std::size_t kNetworkSize = 4;

/// Fills the bytes with the number, the highest first.
bool ParseNumber(std::string_view digits, std::span<std::uint8_t> bytes)
{
    std::uint64_t number = 0;
    const char* const end = digits.data() + digits.size();
    if (digits.size() > 2 * bytes.size() || std::from_chars(digits.data(), end, number, 16).ptr != end)
        return false;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, number >>= 8)
        *byte = static_cast<std::uint8_t>(number);
    return true;
}

} // namespace

std::optional<WorkstationAddress> ParseWorkstationAddress(std::string_view text)
{
    if (base::StartsWithIgnoringCase(text, kPrefix))
        text.remove_prefix(kPrefix.size());
    const std::size_t hyphen = text.find('-');
    if (hyphen == text.npos)
        return std::nullopt;
    const std::string_view rest = text.substr(hyphen + 1);
    WorkstationAddress address{};
    if (!ParseNumber(text.substr(0, hyphen), std::span(address).first(kNetworkSize)) ||
        !ParseNumber(rest.substr(0, rest.find('-')), std::span(address).subspan(kNetworkSize)))
        return std::nullopt;
    return address;
}

std::string FormatWorkstationAddress(const WorkstationAddress& address)
{
    std::string text;
    for (const std::uint8_t byte : address)
        text += base::Format("%02X", byte);
    return text.insert(2 * kNetworkSize, 1, '-');
}

} // namespace twnet
