#pragma once

// Walking text by characters, so that on a double-byte system a trail byte is never taken for a separator.

#include <string_view>

namespace twnet {

inline constexpr std::size_t kNowhere = std::string_view::npos;

/// The next character. Null stays null, and a NUL is stepped over so that a walk can cross the entries of a list.
const char* NWANSINEXT(const char* position);

/// The offset of the character after the one at `offset`.
std::size_t NextCharacter(std::string_view text, std::size_t offset);
/// The offset of the first or last character that is one of the set, or kNowhere.
std::size_t FindFirst(std::string_view text, std::string_view set, std::size_t from = 0);
std::size_t FindLast(std::string_view text, std::string_view set);

} // namespace twnet
