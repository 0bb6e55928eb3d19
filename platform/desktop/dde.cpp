#include "platform/desktop/dde.h"

#include "platform/base/faults.h"
#include "platform/base/text.h"

#include <unistd.h>

namespace desktop {
namespace {

using namespace std::chrono_literals;

constexpr char kConnect[] = "connect";
constexpr char kPoke[] = "poke";
constexpr char kExecute[] = "execute";
const Packet kAccepted = {"ack"};
const Packet kRefused = {"nak"};

constexpr auto kPatience = 10s;
/// A command may put a question to the operator first.
constexpr auto kPatienceWithCommands = 10min;

std::string ServicePrefix(std::string_view service)
{
    return "dde." + Digest(base::ToUpper(service)) + '.';
}

} // namespace

std::unique_ptr<DdeService> DdeService::Register(std::string_view name, Callbacks callbacks)
{
    if (base::InjectedFault("DdeInitialize"))
        return nullptr;
    std::unique_ptr<DdeService> service(new DdeService(std::move(callbacks)));
    DdeService* self = service.get();
    Listener::Handlers handlers{
        .disconnect =
            [self](Conversation id) {
                if (self->conversations_.erase(id))
                    self->callbacks_.disconnect(id);
            },
        .receiveLater = [self](Conversation id, const Packet& packet,
                               const Listener::Answer& answer) { self->Receive(id, packet, answer); },
    };
    // Several copies of a program may offer one service.
    service->listener_ = Listener::Open(ServicePrefix(name) + std::to_string(getpid()), std::move(handlers));
    return service->listener_ ? std::move(service) : nullptr;
}

void DdeService::Acknowledgement::operator()(bool accepted) const
{
    answer_(accepted ? kAccepted : kRefused);
}

void DdeService::Receive(Conversation conversation, const Packet& packet, const Listener::Answer& answer)
{
    const Acknowledgement acknowledge(answer);
    const std::string& verb = packet.front();
    if (!conversations_.contains(conversation)) {
        return acknowledge(verb == kConnect && packet.size() == 2 && callbacks_.connect(conversation, packet[1]) &&
                           conversations_.insert(conversation).second);
    }
    if (verb == kPoke && packet.size() == 3)
        return acknowledge(callbacks_.poke(conversation, packet[1], packet[2]));
    if (verb == kExecute && packet.size() == 2 && callbacks_.executeLater)
        return callbacks_.executeLater(conversation, packet[1], acknowledge);
    acknowledge(verb == kExecute && packet.size() == 2 && callbacks_.execute &&
                callbacks_.execute(conversation, packet[1]));
}

std::optional<DdeConversation> DdeConversation::Connect(std::string_view service, std::string_view topic)
{
    for (const std::string& channel : OpenChannels(ServicePrefix(service))) {
        auto connection = Connection::Open(channel);
        if (connection && connection->Ask({kConnect, std::string(topic)}, kPatience) == kAccepted)
            return DdeConversation(std::move(connection));
    }
    return std::nullopt;
}

bool DdeConversation::Poke(std::string_view item, std::string_view data)
{
    return connection_->Ask({kPoke, std::string(item), std::string(data)}, kPatience) == kAccepted;
}

bool DdeConversation::PokeText(std::string_view item, std::string_view text)
{
    return Poke(item, std::string(text) + '\0');
}

bool DdeConversation::PokeWord(std::string_view item, std::uint16_t word)
{
    return Poke(item, std::string{static_cast<char>(word), static_cast<char>(word >> 8)});
}

bool DdeConversation::Execute(std::string_view command)
{
    return connection_->Ask({kExecute, std::string(command)}, kPatienceWithCommands) == kAccepted;
}

} // namespace desktop
