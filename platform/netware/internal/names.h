#pragma once

// The spelling of directory names.

#include <string>
#include <vector>

namespace nw::internal {

struct NamePart {
    /// "CN", "OU", "O" or "C"; empty in a typeless name.
    std::string type;
    std::string name;
};

/// The object's own name first; empty for [Root].
using FullName = std::vector<NamePart>;

struct ParsedName {
    FullName parts;
    bool fromRoot = false;
    std::size_t trailingDots = 0;
};

ParsedName ParseName(std::string_view text);
std::string SpellName(const ParsedName& name, bool typed);

/// The full names that a text can stand for in a name context, the likelier first.
std::vector<FullName> Readings(std::string_view text, std::string_view nameContext);
/// The name as seen from a name context.
ParsedName Abbreviate(FullName name, std::string_view nameContext);

} // namespace nw::internal
