/*
 * Registers a DDE service and keeps one record per connected client. Connect creates the record,
 * pokes fill it in, and an execute acts on what was poked, by opening a server window or asking
 * the operator to shut down. A disconnect erases the record. The shutDownAgreed_ flag is shared by
 * all clients, so that one agreement settles every request.
 */
#include "unitdesk/shell/dde_server.h"

#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "unitdesk/shell/support/res_library.h"
#include "unitdesk/shell/ud_app.h"

namespace unitdesk {
namespace {

constexpr std::string_view kService = "UNITDESK";

template <class Value>
using Named = std::pair<std::string_view, Value>;

constexpr Named<DdeTopic> kTopics[] = {
    {"Tape Server", DdeTopic::TapeServer},
    {"Optical Server", DdeTopic::OpticalServer},
    {"Shutdown", DdeTopic::Shutdown},
};

// Pointers to members let Poke find the field to set by the item's name, so a new item needs a
// field and a row here.
constexpr Named<std::string CDdeConversation::*> kTextItems[] = {
    {"Application", &CDdeConversation::application},
    {"Default Server", &CDdeConversation::defaultServer},
};

constexpr Named<std::uint16_t CDdeConversation::*> kWordItems[] = {
    {"Client Window", &CDdeConversation::clientWindow},
    {"Access Type", &CDdeConversation::accessType},
    {"View Type", &CDdeConversation::viewType},
    {"Execute Type", &CDdeConversation::executeType},
};

template <class Value, std::size_t Size>
std::optional<Value> Find(const Named<Value> (&table)[Size], std::string_view name)
{
    for (const auto& [known, value] : table) {
        if (base::EqualsIgnoringCase(known, name))
            return value;
    }
    return std::nullopt;
}

/// Little-endian. Bytes that the client did not send count as 0.
std::uint16_t FirstWord(std::string_view data)
{
    // The cast to an unsigned byte keeps values from 0x80 up from turning negative. Bytes 01 02
    // give 0x0201, and a lone 02 gives 2.
    const auto byte = [data](std::size_t at) { return at < data.size() ? static_cast<std::uint8_t>(data[at]) : 0; };
    return static_cast<std::uint16_t>(byte(0) | byte(1) << 8);
}

} // namespace

bool CDdeConversation::Poke(std::string_view item, std::string_view data)
{
    if (const auto text = Find(kTextItems, item))
        this->** text = data.substr(0, data.find('\0'));
    else if (const auto word = Find(kWordItems, item))
        this->** word = FirstWord(data);
    else
        return false;
    return true;
}

bool DdeServer::StartDdeServer()
{
    // The callbacks hold this object and look records up with at(), which throws for an unknown
    // conversation, so a record has to exist from connect to disconnect.
    service_ = desktop::DdeService::Register(
        kService, {.connect = [this](Conversation id, const auto& topic) { return Connect(id, topic); },
                   .poke = [this](Conversation id, const auto& item,
                                  const auto& data) { return conversations_.at(id).Poke(item, data); },
                   .disconnect = [this](Conversation id) { conversations_.erase(id); },
                   .executeLater = [this](Conversation id, const auto&,
                                          const auto& acknowledge) { Execute(conversations_.at(id), acknowledge); }});
    return service_ != nullptr;
}

void DdeServer::StopDdeServer()
{
    // The service goes first, so that no callback can look for a record that has just been
    // cleared. The members' order gives the same sequence on destruction, as service_ is declared
    // last.
    service_.reset();
    conversations_.clear();
}

bool DdeServer::Connect(Conversation conversation, std::string_view topicName)
{
    const auto topic = Find(kTopics, topicName);
    // A server topic is refused while its template is missing. A refused client gets no record.
    if (!topic || (topic == DdeTopic::TapeServer && !app_.TapeTemplate()) ||
        (topic == DdeTopic::OpticalServer && !app_.OpticalTemplate()))
        return false;
    conversations_.try_emplace(conversation, CDdeConversation{.topic = *topic});
    return true;
}

// Takes a copy, since the client may hang up while a box is open.
void DdeServer::Execute(CDdeConversation record, const desktop::DdeService::Acknowledgement& acknowledge)
{
    // The service also runs while the program is still saying why it cannot start.
    if (!ui::MainWindow())
        return acknowledge(false);
    // The poked execute type decides, not the topic. It starts as 0, so a client that executes
    // without poking it is refused.
    switch (record.executeType) {
    case CDdeConversation::kOpenWindow:
        if (!app_.OpenWindowForDde(record))
            return acknowledge(false);
        if (app_.MainFrame().isMinimized())
            ui::BringToTop(&app_.MainFrame());
        return acknowledge(true);
    case CDdeConversation::kShutDown: return AskToShutDown(acknowledge);
    default: return acknowledge(false);
    }
}

// Only this client waits for the operator's answer, which it gets either way. A question whose client has gone, or that
// comes once a shut-down has been agreed, is not put.
void DdeServer::AskToShutDown(const desktop::DdeService::Acknowledgement& acknowledge)
{
    if (*shutDownAgreed_)
        return acknowledge(true);
    const QPointer<CMainFrame> frame = &app_.MainFrame();
    // The closures share ownership of the flag and hold the frame weakly, since the answer may
    // come long after this call has returned.
    const auto answered = [frame, agreed = shutDownAgreed_, acknowledge](ui::Answer answer) {
        // The exchange is evaluated last, so a No, or a frame that has gone, leaves the flag
        // unset. When two boxes are both answered with Yes, only the first closes the frame.
        if (answer == ui::Answer::Yes && frame && !std::exchange(*agreed, true))
            frame->CloseFromDde();
        acknowledge(true);
    };
    const auto wanted = [frame, agreed = shutDownAgreed_, acknowledge] {
        return frame && !*agreed && !acknowledge.ClientHasGone();
    };
    ui::MessageBoxInTurn(nullptr, LoadResString(Text::ConfirmShutdown), ui::Box::YesNo | ui::Box::Question, {},
                         {.answered = answered, .wanted = wanted});
}

} // namespace unitdesk
