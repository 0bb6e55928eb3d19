#pragma once

#include "platform/desktop/help.h"

namespace unitdesk {

/// Help numbers from here on are a command's id plus this base. They have no topics of their own.
constexpr std::uint32_t kCommandHelpBase = 0x10000;

/// The program's one way to its help file. A context from `kCommandHelpBase` on shows the index.
void WinHelp(std::uint32_t context, desktop::HelpCommand command = desktop::HelpCommand::Context);

/// Starts HALCUE on the device cards, or says why it cannot.
void StartCueCards();

} // namespace unitdesk
