/*
 * Carries the talk between one document and its tape server. Messages that reach the document's
 * window are decoded into replies, sorted by number and applied to the document or shown as
 * results. Loading runs as a chain: SwitchTo asks for adapters, the last adapter reply asks for
 * devices, and a changer among the devices asks for its slots. Beside that chain a standing
 * request delivers events, which update the same records. LeaveServer ends both before another
 * server is taken or the session closes.
 */
#include "unitdesk/shell/server_session.h"

#include "platform/ui/application.h"
#include "unitdesk/devices/document.h"
#include "unitdesk/devices/link/results.h"

namespace unitdesk {
namespace {

using tape::Reply;
using tape::Status;
using tapelink::TapeLinkNotifyMessage;
using tapelink::TapeReplyMessage;

constexpr int kNotHandled = -1;

/// Nothing when the reply reports a failure.
template <class Record>
std::optional<Record> RecordOf(const Reply& reply)
{
    // A failed reply's payload is not decoded, so callers can treat a failure and an undecodable
    // record alike: there is nothing to apply.
    return reply.status == Status::Success ? Record::Decode(reply.payload) : std::nullopt;
}

} // namespace

ServerSession::ServerSession(CTSDoc& document) : document_(document)
{
    ui::Handle<TapeLinkNotifyMessage>(document.Window(), [this](const TapeLinkNotifyMessage& notification) {
        // Once the session is closed, a notification that still arrives goes unanswered.
        if (!closed_)
            tapelink::TAPESERVERREPLY(notification);
    });
    ui::Handle<TapeReplyMessage>(document.Window(), [this](const TapeReplyMessage& message) {
        if (!message.buffer)
            return kNotHandled;
        // Decoding copies the buffer, which the link may fill again while a handler shows a box.
        OnReply(static_cast<ReplyMessage>(message.number), Reply::Decode(*message.buffer), message.more);
        return 0;
    });
}

void ServerSession::SwitchTo(const std::string& server)
{
    // The closing request goes out through the document, so this must come before SetServer, while
    // the document still names the old server.
    LeaveServer();
    document_.SetServer(server);
    if (server.empty())
        return;
    // Without a buffer neither request below is sent: the document then names the new server but
    // gets no records from it.
    const tapelink::ReplyBuffer buffer = AllocReplyBuffer();
    if (!buffer) {
        ResMessageBoxInTurn(Text::NoMemoryForRequest);
        return;
    }
    // Events are opened before the lists are requested, so a change made while the lists are still
    // coming in can be reported too.
    SendStandingRequest(TapeRequestCode::OpenEvents);
    ReportSendErrorInTurn(
        SendRequestQuietly(document_, TapeRequestCode::ListAdapters, {}, ReplyMessage::Adapters, buffer));
}

void ServerSession::Close()
{
    // The flag is set before leaving, and a second call does nothing. That matters because the
    // window closes the session on its close event and again in its destructor, and the session's
    // own destructor calls this as well.
    if (!std::exchange(closed_, true))
        LeaveServer();
}

void ServerSession::LeaveServer()
{
    // Zero means that no standing request is open, so there is nothing to close.
    if (standingRequest_ != 0)
        SendStandingRequest(TapeRequestCode::CloseEvents);
    // Cleared after the send above, which is handed the address of this field, and before anything
    // can open events again.
    standingRequest_ = 0;
    // Requests are deleted first and their posted notifications discarded second; in the other
    // order a notification posted in between would survive and bring the old server's data into
    // the new server's records.
    tapelink::TAPESERVERDELETEREQUESTS(document_.Window());
    ui::DiscardPosted<TapeLinkNotifyMessage>(document_.Window());
}

void ServerSession::SendStandingRequest(TapeRequestCode code)
{
    SendRequestQuietly(document_, code, {}, ReplyMessage::ServerEvent, eventBuffer_, &standingRequest_);
}

void ServerSession::OnReply(ReplyMessage message, const Reply& reply, bool more)
{
    const ui::WaitCursor cursor;
    switch (message) {
    case ReplyMessage::Adapters: return OnAdapterReply(reply, more);
    case ReplyMessage::Devices: return OnDeviceReply(reply);
    case ReplyMessage::Slots: return OnSlotReply(reply);
    case ReplyMessage::ServerEvent: return OnServerEvent(reply);
    default:
        // The outcome of a copy or comparison comes as an event.
        if (const auto request = ResultTextOf(message))
            FormatRequestResult(*request, reply, document_);
    }
}

void ServerSession::OnAdapterReply(const Reply& reply, bool more)
{
    if (const auto adapter = RecordOf<tape::TapeAdapterRecord>(reply))
        document_.ApplyAdapter(*adapter);
    // Adapters may come in several replies. Devices are requested after the last one, even if that
    // one failed or held no adapter.
    if (!more)
        SendRequestInTurn(document_, TapeRequestCode::ListDevices);
}

void ServerSession::OnDeviceReply(const Reply& reply)
{
    const auto device = RecordOf<tape::DeviceReply>(reply);
    const CDeviceNode* node = device ? document_.ApplyDevice(*device, ReportedBy::Reply) : nullptr;
    // Slots are requested for a changer that was listed in a reply. Devices that come through
    // ApplyEvent do not lead here; their slots change through SlotsChanged.
    if (node && node->Address() == kChangerKind)
        RequestSlots(document_, node->Changer().DeviceNumber, node->Changer().SlotCount);
}

void ServerSession::OnSlotReply(const Reply& reply)
{
    if (const auto inventory = RecordOf<tape::SlotInventory>(reply))
        document_.ApplySlots(*inventory);
}

void ServerSession::OnServerEvent(const Reply& reply)
{
    // A refused opening is the one failure shown here. Other failed replies yield no record below
    // and are dropped.
    if (reply.kind == tape::ReplyKind::EventsOpened && reply.status != Status::Success)
        ResMessageBoxInTurn(Text::EventsRefused);
    else if (const auto event = RecordOf<tape::Event>(reply); event && reply.kind == tape::ReplyKind::Event)
        ApplyEvent(reply.server, *event);
}

void ServerSession::ApplyEvent(const std::string& server, const tape::Event& event)
{
    // The event's payload is itself an encoded record, whose type depends on the code. A payload
    // that does not decode changes nothing, and unlisted codes are ignored.
    switch (event.code) {
    case tape::TapeServerEvent::AdapterChanged:
        if (const auto adapter = tape::TapeAdapterRecord::Decode(event.payload))
            document_.ApplyAdapter(*adapter);
        break;
    case tape::TapeServerEvent::DeviceChanged:
        if (const auto device = tape::DeviceReply::Decode(event.payload))
            document_.ApplyDevice(*device, ReportedBy::Event);
        break;
    case tape::TapeServerEvent::SlotsChanged:
        if (const auto inventory = tape::SlotInventory::Decode(event.payload))
            document_.ApplySlots(*inventory);
        break;
    case tape::TapeServerEvent::OperationFinished:
        if (const auto operation = tape::OperationFinished::Decode(event.payload))
            ShowFinishedOperation(server, *operation);
        break;
    }
}

// Whatever started the operation, in this window or another, before the program started or not: the boxes wait their
// turn, so that a flood of outcomes never piles them up.
void ServerSession::ShowFinishedOperation(const std::string& server, const tape::OperationFinished& operation)
{
    const bool compared = operation.flags & tape::OperationFinished::kCompared;
    // The outcome is encoded again as a reply, so that it passes through the same formatting as
    // the direct replies in OnReply.
    const Reply result{server, tape::ReplyKind::OperationFinished, operation.status, operation.Encode()};
    FormatRequestResult(compared ? Text::ResultCompare : Text::ResultCopy, result, document_);
}

} // namespace unitdesk
