#pragma once

#include "platform/dos/profile.h"

namespace unitdesk {

constexpr std::string_view kPreferences = "Preferences";

/// The file in which the device manager keeps the operator's choices.
inline base::IniFile Settings()
{
    return dos::Profile("DECKHUB.INI");
}

} // namespace unitdesk
