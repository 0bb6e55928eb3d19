#include "platform/desktop/help.h"

#include "platform/base/text.h"
#include "platform/desktop/launch.h"

namespace desktop {
namespace {

std::function<void(const HelpRequest&)> helpInterceptor;

std::string ChannelOf(std::string_view file)
{
    return "help." + Digest(HelpFileName(file));
}

Packet Encode(const HelpRequest& request)
{
    return {HelpFileName(request.file), std::to_string(static_cast<int>(request.command)),
            std::to_string(request.context), request.keyword};
}

} // namespace

std::string HelpFileName(std::string_view file)
{
    file = file.substr(file.find_last_of("\\/:") + 1);
    return base::ToLower(file.substr(0, file.find('.')));
}

bool WinHelp(const HelpRequest& request)
{
    if (helpInterceptor) {
        helpInterceptor(request);
        return true;
    }
    if (request.command == HelpCommand::HelpOnHelp)
        return WinHelp({.file = "WINHELP.HLP", .command = HelpCommand::Index});
    return PostToHelpViewer(request) || request.command == HelpCommand::Quit ||
           Start({"helpview", Encode(request)}) >= kFirstSuccess;
}

bool PostToHelpViewer(const HelpRequest& request)
{
    return PostTo(ChannelOf(request.file), Encode(request));
}

std::optional<HelpRequest> DecodeHelpRequest(const Packet& fields)
{
    if (fields.size() != 4)
        return std::nullopt;
    return HelpRequest{.file = fields[0],
                       .command = static_cast<HelpCommand>(base::LeadingNumber(fields[1])),
                       .context = static_cast<std::uint32_t>(base::LeadingNumber(fields[2])),
                       .keyword = fields[3]};
}

std::unique_ptr<Listener> ListenForHelp(std::string_view file, std::function<void(const HelpRequest&)> show)
{
    const auto receive = [show = std::move(show)](Listener::Peer, const Packet& packet) {
        if (const auto request = DecodeHelpRequest(packet))
            show(*request);
        return Packet();
    };
    return Listener::Open(ChannelOf(file), {receive});
}

void InterceptHelp(std::function<void(const HelpRequest&)> interceptor)
{
    helpInterceptor = std::move(interceptor);
}

} // namespace desktop
