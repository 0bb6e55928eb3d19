#pragma once

// Where the library lies on the workstation, and the system that it takes the workstation to run.

#include "platform/base/format.h"

#include <string>

namespace twnet {

struct SystemVersion {
    int majorVersion;
    int minorVersion;
};

inline constexpr SystemVersion kWindowsVersion{3, 95};
inline constexpr SystemVersion kDosVersion{7, 0};

/// The library's directory, as a path of the workstation.
inline std::string TWGETPRODUCTDIR()
{
    return "C:\\TARNWELL";
}

/// The module INI, which bears text 5 of the library's string table as its name. It is not the product INI that a
/// host names with NWSETTWFILEINI.
inline std::string TWGETPRODUCTINI()
{
    return base::Format("%s\\Tarnwell Queue Server", TWGETPRODUCTDIR());
}

} // namespace twnet
