#pragma once

#include <string>
#include <string_view>

namespace nw {

/// A salted hash, in a text that also holds its salt and its cost. The site sets the cost.
/// NetWare passwords ignore case.
std::string HashPassword(std::string_view password);
/// An empty hash stands for no password.
bool MatchesPassword(std::string_view hash, std::string_view password);

} // namespace nw
