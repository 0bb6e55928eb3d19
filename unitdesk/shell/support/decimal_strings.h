#pragma once

// Arithmetic on serial numbers, which are strings of up to 32 digits.

#include <string>
#include <string_view>

namespace unitdesk {

enum class DecimalSum { Done = 0, TooLong = 1, NotANumber = 2 };

/// The sum keeps the leading zeros of the longer operand. When one operand is empty the other is the result,
/// unchecked; when both are, and on failure, `result` stays as it was.
DecimalSum AddDecimalStrings(const char* a, const char* b, std::string& result);

/// -1, 0 or 1. The longer string is the greater, also when it begins with zeros.
int CompareDecimalStrings(std::string_view a, std::string_view b);

} // namespace unitdesk
