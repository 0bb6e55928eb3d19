#pragma once

// TAPELINK: carries requests to a tape server, and its replies and events back to the window that asked.

#include "common/tape_protocol/reply.h"
#include "platform/ui/messages.h"

namespace tapelink {

/// Shared by the sender and the link, which lets go of it after the request's last reply.
using ReplyBuffer = std::shared_ptr<tape::TapeReplyBuffer>;

/// Posted to a window for each reply that waits for it. The window hands it back with `TAPESERVERREPLY`.
struct TapeLinkNotifyMessage : ui::Message<1524> {
    std::uint32_t ticket;
};

/// One reply. The buffer is filled just before, and again for the next reply, so read it before opening a box.
struct TapeReplyMessage : ui::Message<1525, int> {
    int number; ///< as given with the request
    bool more;  ///< false for the last reply
    ReplyBuffer buffer;
};

enum SendResult : int { kSent = 0, kUnknownServer = -1, kNotLoggedIn = -2, kNotRunning = -3, kBadRequest = -4 };

/// Sends a request; no reply arrives inside the call. `slot` holds the handle of the window's standing request for
/// codes 21 and 22, and is null for the others. Fault name: "TAPESERVERREQUEST".
int TAPESERVERREQUEST(std::uint32_t* slot, std::string_view server, tape::TapeRequestCode code, base::ByteView block,
                      QObject* window, int replyMessage, const ReplyBuffer& buffer);

/// Sends the announced reply to its window, unless it has been dropped meanwhile.
void TAPESERVERREPLY(const TapeLinkNotifyMessage& notification);

/// Drops every request of the window, with the replies that still wait.
void TAPESERVERDELETEREQUESTS(const QObject* window);

} // namespace tapelink
