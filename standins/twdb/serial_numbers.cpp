#include "standins/twdb/twdb.h"

namespace twdb {
namespace {

constexpr std::size_t kMostDigits = 31;

/// Without leading zeros, so 0 has none; empty when the text is no number.
std::optional<std::string_view> Digits(std::string_view text)
{
    if (text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return text.substr(std::min(text.find_first_not_of('0'), text.size()));
}

int DigitFromRight(std::string_view digits, std::size_t place)
{
    return place < digits.size() ? digits[digits.size() - 1 - place] - '0' : 0;
}

} // namespace

SerialOrder TWCOMPARESERIAL(std::string_view a, std::string_view b)
{
    const auto left = Digits(a);
    const auto right = Digits(b);
    if (!left || !right)
        return SerialOrder::NotNumbers;
    if (left == right)
        return SerialOrder::Equal;
    return std::pair(left->size(), *left) < std::pair(right->size(), *right) ? SerialOrder::Less : SerialOrder::Greater;
}

std::optional<std::string> TWADDSERIAL(std::string_view a, std::string_view b)
{
    const auto left = Digits(a);
    const auto right = Digits(b);
    if (!left || !right)
        return std::nullopt;
    std::string sum;
    int carry = 0;
    do {
        carry += DigitFromRight(*left, sum.size()) + DigitFromRight(*right, sum.size());
        sum += static_cast<char>('0' + carry % 10);
        carry /= 10;
    } while (carry != 0 || sum.size() < std::max(left->size(), right->size()));
    if (sum.size() > kMostDigits)
        return std::nullopt;
    std::ranges::reverse(sum);
    return sum;
}

} // namespace twdb
