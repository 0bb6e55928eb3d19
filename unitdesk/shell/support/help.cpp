#include "unitdesk/shell/support/help.h"

#include "platform/desktop/launch.h"
#include "unitdesk/shell/support/res_library.h"

namespace unitdesk {

void WinHelp(std::uint32_t context, desktop::HelpCommand command)
{
    if (command == desktop::HelpCommand::Context && context >= kCommandHelpBase)
        return WinHelp(0, desktop::HelpCommand::Index);
    if (!desktop::WinHelp({.file = "UNITDESK.HLP", .command = command, .context = context}))
        ResMessageBox(Text::HelpFailed, ui::Box::Exclamation);
}

void StartCueCards()
{
    const int result = desktop::WinExec("HALCUE.EXE [Device~10]");
    if (result == desktop::kOutOfMemory)
        ResMessageBox(Text::CueCardsNoMemory);
    else if (result < desktop::kFirstSuccess)
        ResMessageBox(Text::CueCardsFailed);
}

} // namespace unitdesk
