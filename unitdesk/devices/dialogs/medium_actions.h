#pragma once

// What the dialogs for a drive and those for a medium say alike.

#include <cstdint>

namespace unitdesk {

struct MediumAction {
    const char* caption;
    const char* explanation;
    std::uint32_t helpContext;
};

constexpr MediumAction kEjectAction{"Eject Medium",
                                    "The tape is rewound and ejected. A changer puts it back into its slot.", 372};
constexpr MediumAction kRetensionAction{
    "Retension Medium", "The tape is wound to its end and back, which evens its tension. Its data is kept.", 371};

} // namespace unitdesk
