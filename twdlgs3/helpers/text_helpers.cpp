/*
 * Changes and compares texts byte by byte; only Contains takes two-byte characters into account.
 */
#include "twdlgs3/helpers/text_helpers.h"

#include "platform/base/text.h"

#include <algorithm>

namespace twdlgs3 {

char ToUpperAscii(char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

std::string UpperCaseText(std::string text)
{
    std::ranges::transform(text, text.begin(), ToUpperAscii);
    return text;
}

std::string RemoveSpaces(std::string text)
{
    std::erase(text, ' ');
    return text;
}

std::string CutAtSpace(std::string_view text)
{
    // Without a space, find gives npos and substr takes the whole text. A leading space gives an
    // empty result.
    return std::string(text.substr(0, text.find(' ')));
}

std::string PadNetworkNumber(std::string text)
{
    // The size test also keeps the unsigned subtraction from wrapping. "1A2B" becomes "00001A2B".
    if (!text.empty() && text.size() < kNetworkDigits)
        text.insert(0, kNetworkDigits - text.size(), '0');
    return text;
}

int CompareLong(std::int32_t a, std::int32_t b)
{
    // Subtracting instead could overflow, as with -2147483648 and 1.
    return (a > b) - (a < b);
}

bool StartsWith(std::string_view part, std::string_view text)
{
    return text.starts_with(part);
}

bool EndsWith(std::string_view part, std::string_view text)
{
    return text.ends_with(part);
}

bool Contains(std::string_view part, std::string_view text)
{
    // A match cannot begin in the middle of a two-byte character.
    while (!text.empty() && !text.starts_with(part))
        text.remove_prefix(base::IsLeadByte(text.front()) && text.size() > 1 ? 2 : 1);
    // The loop ends at a match or at the end of the text, where only an empty part is still found.
    return text.starts_with(part);
}

bool Equals(std::string_view part, std::string_view text)
{
    return text == part;
}

} // namespace twdlgs3
