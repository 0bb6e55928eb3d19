#pragma once

// Sending requests to a document's tape server. The replies go to the document's window.
//
//     SendRequest(document, TapeRequestCode::Load, tape::SlotRequestBlock{changer, drive, slot}.Encode());

#include "standins/tapelink/tapelink.h"

#include <optional>

namespace unitdesk {

class CTSDoc;

using tape::TapeRequestCode;

/// The number under which a reply reaches the window. Most requests have the one that `ReplyMessageOf` gives.
enum class ReplyMessage {
    Adapters = 1525,
    Devices = 1526,
    Slots = 1528,
    ServerEvent = 1546,
    ImportCleaningTape = 1547,
    Assign = 1548,      ///< a `Format` request that only assigns a pool
    AssignSlots = 1549, ///< the same for `FormatSlots`
};

constexpr ReplyMessage ReplyMessageOf(TapeRequestCode code)
{
    switch (code) {
    case TapeRequestCode::OpenEvents:
    case TapeRequestCode::CloseEvents: return ReplyMessage::ServerEvent;
    case TapeRequestCode::ImportCleaningTape: return ReplyMessage::ImportCleaningTape;
    default: return static_cast<ReplyMessage>(static_cast<int>(ReplyMessage::Adapters) + static_cast<int>(code));
    }
}

/// Zero-filled; null when there is no memory. It is freed when the sender and the link have both let go of it.
/// Fault name: "AllocReplyBuffer".
tapelink::ReplyBuffer AllocReplyBuffer();

/// Tells the operator why the link refused a request; nothing for 0.
void ReportSendError(int result);
/// The same in a box that waits its turn, for a request that no dialog waits for.
void ReportSendErrorInTurn(int result);

/// Sends a request with a buffer of its own, or tells the operator why it cannot. Answers whether it was sent.
bool SendRequest(const CTSDoc& document, TapeRequestCode code, base::ByteView block = {},
                 std::optional<ReplyMessage> replyMessage = {});
/// The same, telling in a box that waits its turn: for a request that a reply sends, inside which no box may open.
bool SendRequestInTurn(const CTSDoc& document, TapeRequestCode code);

/// Answers the link's result and shows nothing. `standingRequest` is for `OpenEvents` and `CloseEvents` only.
int SendRequestQuietly(const CTSDoc& document, TapeRequestCode code, base::ByteView block, ReplyMessage replyMessage,
                       const tapelink::ReplyBuffer& buffer, std::uint32_t* standingRequest = nullptr);

/// Asks for a changer's slots. A failure is not reported.
void RequestSlots(const CTSDoc& document, std::uint8_t changer, std::uint32_t slotCount);

} // namespace unitdesk
