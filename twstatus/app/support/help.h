#pragma once

#include "platform/desktop/help.h"

namespace twstatus {

/// The program's one way to its help file.
void WinHelp(std::uint32_t context, desktop::HelpCommand command = desktop::HelpCommand::Context);

} // namespace twstatus
