#pragma once

#include "platform/base/files.h"

namespace tapeserver {

/// A file below the directory that the server's DECKHUB.HOM names, such as "NLM\DECKHUB.CFG". Empty when there is no
/// such home or file.
std::optional<base::HostPath> FindInHome(std::string_view server, std::string_view path);

} // namespace tapeserver
