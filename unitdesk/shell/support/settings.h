#pragma once

#include "platform/dos/profile.h"

namespace unitdesk {

constexpr std::string_view kPreferences = "Preferences";

/// The file in which the device manager keeps the operator's choices.
inline base::IniFile Settings()
{
    return dos::Profile("DECKHUB.INI");
}

/// The program's own file, with the settings of its tips and its recent files.
inline base::IniFile ProgramProfile()
{
    return dos::Profile("UNITDESK.INI");
}

} // namespace unitdesk
