#pragma once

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

/// Lets a test see help requests in place of the viewer; null ends that.
void InterceptHelp(std::function<void(const HelpRequest&)> interceptor);

} // namespace desktop
