/*
 * Expands printf-style patterns from arguments that carry their own type. FormatArguments walks
 * the pattern, lets TakeConversion consume what follows a percent sign, and has Convert and Pad
 * turn the next argument into text. FormatVariadic first reads the pattern with the same
 * TakeConversion to learn the type of its C arguments, then hands the typed list to
 * FormatArguments, so both passes must agree on which conversions use up an argument.
 */
#include "platform/base/format.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace base {
namespace {

// Caps width and precision alike, so a long run of digits in a pattern can neither overflow the
// int nor ask for endless padding.
constexpr int kWidestField = 1024;

/// What stands between a percent sign and the end of its conversion.
struct Conversion {
    bool leftAligned = false;
    bool zeroPadded = false;
    bool prefixed = false;
    bool isLong = false;
    int width = 0;
    // -1 means that none was given; a point with no digits after it gives 0, which cuts a text to
    // nothing.
    int precision = -1;
    char16_t letter = 0;

    bool TakesArgument() const { return QStringView(u"diuxXcs").contains(letter); }
};

bool Take(QStringView& rest, char16_t character)
{
    if (!rest.startsWith(character))
        return false;
    rest = rest.sliced(1);
    return true;
}

int TakeNumber(QStringView& rest)
{
    int number = 0;
    for (; !rest.isEmpty() && rest.front() >= u'0' && rest.front() <= u'9'; rest = rest.sliced(1))
        number = std::min(number * 10 + rest.front().digitValue(), kWidestField);
    return number;
}

Conversion TakeConversion(QStringView& rest)
{
    Conversion conversion;
    for (;;) {
        if (Take(rest, u'-'))
            conversion.leftAligned = true;
        else if (Take(rest, u'0'))
            conversion.zeroPadded = true;
        else if (Take(rest, u'#'))
            conversion.prefixed = true;
        else
            break;
    }
    conversion.width = TakeNumber(rest);
    if (Take(rest, u'.'))
        conversion.precision = TakeNumber(rest);
    conversion.isLong = Take(rest, u'l');
    if (!rest.isEmpty()) {
        conversion.letter = rest.front().unicode();
        rest = rest.sliced(1);
    }
    return conversion;
}

QString Pad(const Conversion& conversion, const QString& sign, const QString& body)
{
    if (conversion.leftAligned)
        return (sign + body).leftJustified(conversion.width);
    // The sign or 0x goes before the zeros: -5 in a width of 4 becomes "-005", not "00-5".
    if (conversion.zeroPadded)
        return sign + body.rightJustified(conversion.width - sign.size(), u'0');
    return (sign + body).rightJustified(conversion.width);
}

QString Convert(const Conversion& conversion, const QString& text)
{
    return Pad(conversion, {}, conversion.precision < 0 ? text : text.left(conversion.precision));
}

QString Convert(const Conversion& conversion, std::int64_t number)
{
    const auto bits = static_cast<std::uint64_t>(number);
    const std::uint64_t low = bits & (conversion.isLong ? 0xFFFFFFFF : 0xFFFF);
    QString sign;
    QString digits;
    switch (conversion.letter) {
    case u'c': return Convert(conversion, ToQString(std::string(1, static_cast<char>(number))));
    // Numbers are held as signed 64-bit, so -1 prints as 65535, or as 4294967295 with l, while a
    // positive one keeps all its bits.
    case u'u': digits = QString::number(number < 0 ? low : bits); break;
    case u'x':
    case u'X':
        digits = conversion.letter == u'X' ? QString::number(low, 16).toUpper() : QString::number(low, 16);
        if (conversion.prefixed)
            sign = QString(u'0') + QChar(conversion.letter);
        break;
    default:
        // Negating the unsigned bits also works for the smallest 64-bit number, whose positive
        // value no std::int64_t can hold.
        digits = QString::number(number < 0 ? 0 - bits : bits);
        if (number < 0)
            sign = "-";
    }
    return Pad(conversion, sign, digits.rightJustified(conversion.precision, u'0'));
}

} // namespace

QString FormatArguments(QStringView pattern, std::span<const FormatArgument> arguments)
{
    QString result;
    for (qsizetype percent; (percent = pattern.indexOf(u'%')) >= 0;) {
        result += pattern.first(percent);
        const QStringView start = pattern.sliced(percent);
        pattern = start.sliced(1);
        const Conversion conversion = TakeConversion(pattern);
        if (conversion.letter == u'%') {
            result += u'%';
        } else if (!conversion.TakesArgument()) {
            // What TakeConversion consumed is the start less the remaining pattern: for "%n ok"
            // that is five characters less three, so "%n".
            result += start.chopped(pattern.size());
        } else if (!arguments.empty()) {
            result += std::visit([&](const auto& value) { return Convert(conversion, value); }, arguments[0].value);
            arguments = arguments.subspan(1);
        }
    }
    return result += pattern;
}

std::string FormatVariadic(std::string_view pattern, std::va_list arguments)
{
    const QString text = ToQString(pattern);
    std::vector<FormatArgument> typed;
    for (QStringView rest = text; rest.contains(u'%');) {
        rest = rest.sliced(rest.indexOf(u'%') + 1);
        const Conversion conversion = TakeConversion(rest);
        if (conversion.letter == u's') {
            // With a precision the text need not be terminated.
            const char* bytes = va_arg(arguments, const char*);
            if (bytes && conversion.precision >= 0)
                typed.emplace_back(std::string_view(bytes, ::strnlen(bytes, conversion.precision)));
            else
                typed.emplace_back(bytes);
        } else if (conversion.TakesArgument()) {
            // A 64-bit long is cut to 32 bits with its sign, so 4294967295 given to %lu becomes -1
            // here and prints as 4294967295 again.
            typed.emplace_back(conversion.isLong ? static_cast<std::int32_t>(va_arg(arguments, long))
                                                 : va_arg(arguments, int));
        }
    }
    return ToBytes(FormatArguments(text, typed));
}

QString GroupThousands(std::uint64_t value)
{
    QString digits = QString::number(value);
    // Working from the right keeps the positions still to come valid: 1234567 gets a comma at 4,
    // then at 1; 123 starts at 0 and gets none.
    for (qsizetype position = digits.size() - 3; position > 0; position -= 3)
        digits.insert(position, u',');
    return digits;
}

} // namespace base
