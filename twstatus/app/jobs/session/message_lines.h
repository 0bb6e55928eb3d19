#pragma once

// Which messages are shown, and the code that an error or a warning carries in a message list.

#include "standins/twdlgs5/format/records.h"

#include <QString>

namespace twstatus {

bool PassesFilter(const twdlgs5::JobMessageRecord& message, int viewConfig);

/// "E0007: text" for an error, "W0007: text" for a warning, else the text alone.
std::string CodedLine(const twdlgs5::JobMessageRecord& message);

/// The help context that explains a coded line, if it has one.
std::optional<std::uint32_t> HelpContextOfLine(std::string_view line);

} // namespace twstatus
