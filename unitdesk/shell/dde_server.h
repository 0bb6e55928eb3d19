#pragma once

// The DDE service "UNITDESK". A client connects on a topic, pokes the parameters of a window, and executes: that
// opens a server window or ends the program, whatever the command's text.

#include "platform/desktop/dde.h"

#include <map>

namespace unitdesk {

class CUDApp;

enum class DdeTopic { TapeServer, OpticalServer, Shutdown };

/// What one client has poked so far.
struct CDdeConversation {
    static constexpr std::uint16_t kOpenWindow = 1;
    static constexpr std::uint16_t kShutDown = 2;

    DdeTopic topic{};
    std::string application;
    std::string defaultServer;
    std::uint16_t clientWindow = 0;
    std::uint16_t accessType = 1; ///< bit 0: list all servers
    std::uint16_t viewType = 1;   ///< bit 0: show pictures
    std::uint16_t executeType = 0;

    /// False for an unknown item.
    bool Poke(std::string_view item, std::string_view data);
};

class DdeServer {
public:
    explicit DdeServer(CUDApp& app) : app_(app) {}

    bool StartDdeServer();
    void StopDdeServer();

private:
    using Conversation = desktop::DdeService::Conversation;

    bool Connect(Conversation conversation, std::string_view topicName);
    void Execute(CDdeConversation record, const desktop::DdeService::Acknowledgement& acknowledge);
    void AskToShutDown(const desktop::DdeService::Acknowledgement& acknowledge);

    CUDApp& app_;
    std::map<Conversation, CDdeConversation> conversations_;
    /// Set once the operator has agreed to a shut-down: the requests that waited for it are answered without a box.
    std::shared_ptr<bool> shutDownAgreed_ = std::make_shared<bool>(false);
    std::unique_ptr<desktop::DdeService> service_;
};

} // namespace unitdesk
