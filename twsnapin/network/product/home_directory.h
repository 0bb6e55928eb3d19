#pragma once

// The product's home directory on a file server, which SYS:PUBLIC\TARNWELL.HOM names. It is given in server form
// ("FS1/SYS:TARNWELL"), and is empty when the file cannot be read.

#include "twsnapin/network/types.h"

namespace twnet {

std::optional<std::string> TWGetHomeDirectory(std::string_view server);
/// Tries the file's UNC path first, and traces at another level.
std::optional<std::string> TWGETHOMEDIRECTORY2(std::string_view server);

// One server name, at first the empty one, stands for the workstation itself. Its home is a value of an INI file.
nw::Code SetLocalServerName(MaybeText name);
nw::Code SetHomeIniFile(MaybeText file);
nw::Code SetHomeIniKey(MaybeText section, MaybeText key);
std::string GetHomeIniFile();
bool IsLocalServerName(std::string_view name);

} // namespace twnet
