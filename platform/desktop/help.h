#pragma once

#include "platform/desktop/channel.h"

#include <cstdint>
#include <functional>
#include <string>

namespace desktop {

enum class HelpCommand {
    Context = 1,
    Quit = 2,
    Index = 3,
    HelpOnHelp = 4,
    PartialKey = 0x105,
};

struct HelpRequest {
    std::string file; ///< the help file's name or DOS path; only its name counts, and not its case
    HelpCommand command = HelpCommand::Index;
    std::uint32_t context = 0;
    std::string keyword;

    bool operator==(const HelpRequest&) const = default;
};

/// Hands the request to the help viewer. False when the viewer cannot be started.
bool WinHelp(const HelpRequest& request);

/// "unitdesk" for "C:\TARNWELL\UNITDESK.HLP".
std::string HelpFileName(std::string_view file);

// The viewer's side. There is one viewer for each help file; it gets its first request as its arguments.
std::optional<HelpRequest> DecodeHelpRequest(const Packet& fields);
/// False when the file has no viewer.
bool PostToHelpViewer(const HelpRequest& request);
/// Null when the file has a viewer already.
std::unique_ptr<Listener> ListenForHelp(std::string_view file, std::function<void(const HelpRequest&)> show);

/// Lets a test see help requests in place of the viewer; null ends that.
void InterceptHelp(std::function<void(const HelpRequest&)> interceptor);

} // namespace desktop
