#pragma once

#include "twsnapin/network/directory/search.h"

namespace twsnapin {

inline constexpr std::string_view kFileServerClass = "NCP Server";

/// The bare names of the container's own objects of that class; after a failure, those found before it.
inline twnet::StringList ObjectsIn(std::string_view container, std::string_view className)
{
    return twnet::TWENUMDSOBJINCONTEXT(container, nw::ds::Scope::OneLevel, className).names;
}

} // namespace twsnapin
