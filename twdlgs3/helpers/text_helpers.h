#pragma once

// Small operations on the texts and numbers of records.

#include <cstdint>
#include <string>
#include <string_view>

namespace twdlgs3 {

/// Only "a" to "z" change.
char ToUpperAscii(char character);
std::string UpperCaseText(std::string text);

std::string RemoveSpaces(std::string text);
/// Up to the first space.
std::string CutAtSpace(std::string_view text);

inline constexpr std::size_t kNetworkDigits = 8;
/// Leading zeros make it 8 characters. An empty or a longer text stays as it is.
std::string PadNetworkNumber(std::string text);

/// -1, 0 or 1.
int CompareLong(std::int32_t a, std::int32_t b);

// Case counts in these.
bool StartsWith(std::string_view part, std::string_view text);
bool EndsWith(std::string_view part, std::string_view text);
bool Contains(std::string_view part, std::string_view text);
bool Equals(std::string_view part, std::string_view text);

} // namespace twdlgs3
