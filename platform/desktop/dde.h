#pragma once

// DDE: a client opens a conversation with a service on a topic, pokes items and executes commands.

#include "platform/desktop/channel.h"

#include <set>

namespace desktop {

/// A registered service, for as long as it lives. Names of services, topics and items do not depend on case.
class DdeService {
public:
    using Conversation = std::uint32_t;

    /// Whether a command is accepted, which the service may tell after its callback has returned: until then the client
    /// waits, and only that client.
    class Acknowledgement {
    public:
        explicit Acknowledgement(Listener::Answer answer) : answer_(std::move(answer)) {}
        void operator()(bool accepted) const;
        bool ClientHasGone() const { return answer_.PeerHasGone(); }

    private:
        Listener::Answer answer_;
    };

    /// Each answers whether it accepts. Only an accepted conversation can poke and execute, and is disconnected.
    struct Callbacks {
        std::function<bool(Conversation, const std::string& topic)> connect;
        std::function<bool(Conversation, const std::string& item, const std::string& data)> poke;
        std::function<bool(Conversation, const std::string& command)> execute;
        std::function<void(Conversation)> disconnect;
        /// In place of `execute`, for a command whose answer waits for the operator.
        std::function<void(Conversation, const std::string& command, Acknowledgement)> executeLater;
    };

    /// Null when the service cannot be offered.
    static std::unique_ptr<DdeService> Register(std::string_view service, Callbacks callbacks);

private:
    explicit DdeService(Callbacks callbacks) : callbacks_(std::move(callbacks)) {}
    void Receive(Conversation conversation, const Packet& packet, const Listener::Answer& answer);

    Callbacks callbacks_;
    std::set<Conversation> conversations_;
    std::unique_ptr<Listener> listener_;
};

/// The client's side of one conversation, which ends with it. Calls wait for their answer, dispatching events.
class DdeConversation {
public:
    /// Empty when no program offers the service on that topic.
    static std::optional<DdeConversation> Connect(std::string_view service, std::string_view topic);

    bool Poke(std::string_view item, std::string_view data);
    bool PokeText(std::string_view item, std::string_view text);
    bool PokeWord(std::string_view item, std::uint16_t word);
    bool Execute(std::string_view command = {});

private:
    explicit DdeConversation(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

    std::unique_ptr<Connection> connection_;
};

} // namespace desktop
