#pragma once

#include "twdlgs3/twdlgs3.h"

#include <optional>

namespace twdlgs3 {

/// The names of the type codes in database records. The categories are those of DBMTYPEINFO.
class CTypeInfo {
public:
    static std::uint16_t TextId(std::uint16_t category, std::uint16_t code);
    /// The n-th code of a category, counted from 0. Empty beyond the end, and for a category without a list.
    static std::optional<std::uint16_t> CodeAt(std::uint16_t category, std::size_t n);
};

} // namespace twdlgs3
