#pragma once

#include "common/tape_protocol/reply.h"
#include "unitdesk/devices/link/requests.h"
#include "unitdesk/shell/support/res_library.h"

namespace unitdesk {

/// A server window's dealings with its tape server: it fills the document, keeps it current from the events of a
/// standing request, and shows the results of operations. It takes the replies that reach the document's window.
class ServerSession {
public:
    /// The document must have its window, and must outlive the session.
    explicit ServerSession(CTSDoc& document);
    ~ServerSession() { Close(); }
    ServerSession(const ServerSession&) = delete;
    ServerSession& operator=(const ServerSession&) = delete;

    /// Leaves the present server and fetches the new one's adapters, devices and slots. The name may be empty.
    void SwitchTo(const std::string& server);

    /// Leaves the server for good. The document keeps its name and its records.
    void Close();
    bool IsClosed() const { return closed_; }

private:
    void LeaveServer();
    void SendStandingRequest(TapeRequestCode code);

    void OnReply(ReplyMessage message, const tape::Reply& reply, bool more);
    void OnAdapterReply(const tape::Reply& reply, bool more);
    void OnDeviceReply(const tape::Reply& reply);
    void OnSlotReply(const tape::Reply& reply);
    void OnServerEvent(const tape::Reply& reply);
    void ApplyEvent(const std::string& server, const tape::Event& event);
    void ShowFinishedOperation(const std::string& server, const tape::OperationFinished& operation);

    CTSDoc& document_;
    tapelink::ReplyBuffer eventBuffer_ = AllocReplyBuffer();
    /// 0 while none is open.
    std::uint32_t standingRequest_ = 0;
    bool closed_ = false;
};

} // namespace unitdesk
