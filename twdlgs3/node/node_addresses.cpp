#include "twdlgs3/node/node_addresses.h"

#include "platform/base/format.h"
#include "twdlgs3/database/db_file.h"
#include "twdlgs3/helpers/text_helpers.h"

#include <QRegularExpression>

namespace twdlgs3 {
namespace {

constexpr std::size_t kNodeDigits = 12;

/// The texts before and behind the first separator; the second is empty when there is none.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator)
{
    const std::size_t place = text.find(separator);
    return {text.substr(0, place), place == std::string_view::npos ? "" : text.substr(place + 1)};
}

std::optional<std::string> PaddedPart(std::string_view part, std::size_t digits)
{
    part = base::Trim(part);
    if (part.size() > digits || part.find(' ') != part.npos || part.find_first_not_of('0') == part.npos)
        return std::nullopt;
    return std::string(digits - part.size(), '0').append(part);
}

} // namespace

std::optional<std::string> NormalizeIpxAddress(std::string_view text)
{
    const auto [networkPart, nodePart] = Split(text, '-');
    const auto network = PaddedPart(networkPart, kNetworkDigits);
    const auto node = PaddedPart(nodePart, kNodeDigits);
    if (!network || !node)
        return std::nullopt;
    return *network + '-' + *node;
}

bool IsValidIpAddress(std::string& text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern(R"([0-9]{1,3}(\.[0-9]{1,3}){3})"));
    text.resize(std::min(text.find(' ', 1), text.size()));
    return form.match(base::ToQString(text)).hasMatch();
}

bool IsValidAppleTalkName(std::string_view name)
{
    return Contains("@", name) && !name.starts_with('@') && !name.ends_with('@');
}

records::Version ParseVersion(std::string_view text)
{
    const auto [before, behind] = Split(text, '.');
    return {static_cast<std::uint8_t>(base::LeadingNumber(before)),
            static_cast<std::uint8_t>(base::LeadingNumber(behind))};
}

std::string FormatVersion(records::Version version)
{
    return base::Format("%d.%02d", version.major, version.minor);
}

bool NodeExists(const std::string& address)
{
    return DbFile<records::NodeRecord>().Find(records::NodeRecord::ByAddress, {.address = address}).has_value();
}

} // namespace twdlgs3
