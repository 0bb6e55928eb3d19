#pragma once

// The one formatter for printf-style patterns, which often come from a resource library or a caller.
//
//   %d %i      the number with its sign         %s   a text (a null pointer is empty)
//   %u %lu     the number; a negative one is taken as 16 bits, with l as 32
//   %x %lX     the low 16 bits, with l the low 32, in hexadecimal
//   %c %%      a character, a percent sign
//
// Flags "-", "0" and "#", width and precision work as usual, and "0" pads texts too ("%08.8s").
// Arguments are typed, so no pattern can misread them: a missing one prints nothing, a number given to %s prints
// in decimal, and an unknown conversion such as %n is copied as it stands.

#include "platform/base/text.h"

#include <concepts>
#include <cstdarg>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <variant>

namespace base {

struct FormatArgument {
    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number> FormatArgument(Number number)
        : value(static_cast<std::int64_t>(number))
    {
    }
    FormatArgument(const char* bytes) : value(ToQString(bytes ? bytes : "")) {}
    FormatArgument(std::string_view bytes) : value(ToQString(bytes)) {}
    FormatArgument(const std::string& bytes) : value(ToQString(bytes)) {}
    FormatArgument(const QString& text) : value(text) {}

    std::variant<std::int64_t, QString> value;
};

QString FormatArguments(QStringView pattern, std::span<const FormatArgument> arguments);

/// For windows.
template <class... Arguments>
QString FormatText(const QString& pattern, const Arguments&... arguments)
{
    const std::initializer_list<FormatArgument> list = {FormatArgument(arguments)...};
    return FormatArguments(pattern, list);
}

/// For records, files and exports.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments)
{
    return ToBytes(FormatText(ToQString(pattern), arguments...));
}

/// For exports that take a C argument list, whose types only the pattern tells.
std::string FormatVariadic(std::string_view pattern, std::va_list arguments);

/// "1,234,567": the separator is always the comma.
QString GroupThousands(std::uint64_t value);

} // namespace base
