/*
 * Maps a command's number to its help topic through one switch, so a command without a case here
 * gets 0, the value for no topic.
 */
#include "unitdesk/shell/command_help.h"

#include "unitdesk/shell/support/res_library.h"

namespace unitdesk {

std::uint32_t HelpContextOf(int command)
{
    switch (static_cast<Command>(command)) {
    case Command::Format: return 368;
    case Command::Erase: return 369;
    case Command::Copy: return 130;
    case Command::Compare: return 370;
    case Command::Retension: return 371;
    case Command::Load: return 250;
    case Command::Eject: return 372;
    case Command::Import: return 240;
    case Command::Export: return 230;
    case Command::Mount: return 260;
    case Command::Dismount: return 220;
    case Command::Compression: return 150;
    case Command::Clean: return 210;
    case Command::Configure: return 190;
    case Command::Information: return 40;
    // The recent filters share the topic of the Filter command, so a further one needs its own
    // label in this group.
    case Command::Filter:
    case Command::RecentFilter1:
    case Command::RecentFilter2:
    case Command::RecentFilter3:
    case Command::RecentFilter4: return 160;
    default: return 0;
    }
}

} // namespace unitdesk
