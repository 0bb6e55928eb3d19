#include "unitdesk/shell/support/decimal_strings.h"

#include <algorithm>

namespace unitdesk {
namespace {

constexpr std::size_t kMostDigits = 32;

bool IsAllDigits(std::string_view text)
{
    return text.find_first_not_of("0123456789") == text.npos;
}

} // namespace

DecimalSum AddDecimalStrings(const char* a, const char* b, std::string& result)
{
    if (!a || !b)
        return DecimalSum::NotANumber;
    std::string longer = a;
    std::string shorter = b;
    if (longer.size() < shorter.size())
        longer.swap(shorter);
    if (longer.empty())
        return DecimalSum::Done;

    if (!shorter.empty()) {
        if (longer.size() > kMostDigits)
            return DecimalSum::TooLong;
        if (!IsAllDigits(longer) || !IsAllDigits(shorter))
            return DecimalSum::NotANumber;
        shorter.insert(0, longer.size() - shorter.size(), '0');
        int carry = 0;
        for (std::size_t i = longer.size(); i-- > 0;) {
            const int sum = (longer[i] - '0') + (shorter[i] - '0') + carry;
            longer[i] = static_cast<char>('0' + sum % 10);
            carry = sum / 10;
        }
        if (carry)
            longer.insert(0, 1, '1');
    }
    result = std::move(longer);
    return DecimalSum::Done;
}

int CompareDecimalStrings(std::string_view a, std::string_view b)
{
    const auto order = std::pair(a.size(), a) <=> std::pair(b.size(), b);
    return (order > 0) - (order < 0);
}

} // namespace unitdesk
