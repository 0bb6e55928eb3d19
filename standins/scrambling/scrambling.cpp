#include "standins/scrambling/scrambling.h"

#include "platform/dos/profile.h"

#include <QByteArray>

namespace scrambling {
namespace {

constexpr std::size_t kTableSize = 49;
constexpr std::string_view kDefaultTable = "C3A59EF187D2B8E4919CABF6CD83DAB18FE7A2C99BF4D68AB5"
                                           "EC97C1AEF985D3BC8DE2A7CF99F2B6DD81EAA4C793FBB9D8";
static_assert(kDefaultTable.size() == 2 * kTableSize);

std::optional<std::string> Table()
{
    const std::string digits = dos::Profile("TARNWELL.INI").GetString("Passwords", "ScrambleTable", kDefaultTable);
    if (digits.size() < 2 * kTableSize || digits.size() % 2 != 0 ||
        digits.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos)
        return std::nullopt;
    return QByteArray::fromHex(QByteArray::fromStdString(digits)).toStdString();
}

} // namespace

std::optional<std::string> ScramblePassword(std::string_view text)
{
    const auto table = Table();
    if (!table)
        return std::nullopt;
    std::string scrambled(text.substr(0, kTableSize));
    std::ranges::transform(scrambled, *table, scrambled.begin(), std::bit_xor<char>());
    return scrambled;
}

} // namespace scrambling
