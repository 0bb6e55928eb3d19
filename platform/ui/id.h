#pragma once

#include <type_traits>

namespace ui {

/// The number of a command, control, template or resource. It is made from whichever enum gives it its name.
class Id {
public:
    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number>
    constexpr Id(Number number) : number_(static_cast<int>(number)) {}

    constexpr operator int() const { return number_; }

private:
    int number_;
};

} // namespace ui
