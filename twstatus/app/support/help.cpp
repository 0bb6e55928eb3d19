/*
 * Sends a help request to the desktop, with winhelp.hlp for help on help and the program's own
 * file otherwise, and shows a box if that fails.
 */
#include "twstatus/app/support/help.h"

#include "twstatus/app/support/resources.h"
#include "twstatus/app/support/settings.h"

namespace twstatus {

void WinHelp(std::uint32_t context, desktop::HelpCommand command)
{
    const std::string file = command == desktop::HelpCommand::HelpOnHelp ? "winhelp.hlp" : HelpFilePath();
    if (!desktop::WinHelp({.file = file, .command = command, .context = context}))
        _TARNWELLMSGBOX3(nullptr, Text::HelpNotShown, ui::Box::Exclamation);
}

} // namespace twstatus
