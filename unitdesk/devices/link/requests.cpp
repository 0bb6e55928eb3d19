/*
 * Sends requests to the tape server for a document, whose window is named for the reply. Each
 * request gets a fresh reply buffer, and all of them pass through `SendRequestQuietly`, which only
 * returns the result. `SendRequest` and `SendRequestInTurn` show a failure in a message box, each
 * in its own sort, while `RequestSlots` keeps silent.
 */
#include "unitdesk/devices/link/requests.h"

#include "common/tape_protocol/request_blocks.h"
#include "platform/base/faults.h"
#include "unitdesk/devices/document.h"
#include "unitdesk/shell/support/res_library.h"

#include <functional>

namespace unitdesk {
namespace {

/// A request names only the first batch of slots; the server sends the others by itself.
constexpr std::uint32_t kSlotsInBatch = 8;

// Not meant for `kSent`, which would fall to the default and read as a failure; the callers test
// for it first.
Text SendErrorText(int result)
{
    switch (result) {
    case tapelink::kUnknownServer: return Text::SendUnknownServer;
    case tapelink::kNotLoggedIn: return Text::SendNotLoggedIn;
    case tapelink::kNotRunning: return Text::SendNotRunning;
    case tapelink::kBadRequest: return Text::SendBadRequest;
    default: return Text::SendFailed;
    }
}

/// Sends a request with a buffer of its own; `tell` shows why it cannot.
bool SendAndTell(const CTSDoc& document, TapeRequestCode code, base::ByteView block, ReplyMessage replyMessage,
                 const std::function<void(Text)>& tell)
{
    // A missing buffer ends the request before anything is sent, with a text of its own.
    const tapelink::ReplyBuffer buffer = AllocReplyBuffer();
    if (!buffer) {
        tell(Text::NoMemoryForRequest);
        return false;
    }
    const int result = SendRequestQuietly(document, code, block, replyMessage, buffer);
    if (result != tapelink::kSent)
        tell(SendErrorText(result));
    return result == tapelink::kSent;
}

} // namespace

tapelink::ReplyBuffer AllocReplyBuffer()
{
    // Lets the lack of memory be provoked, so that the callers' null branch can be run.
    if (base::InjectedFault("AllocReplyBuffer"))
        return nullptr;
    // `std::nothrow` turns a failed allocation into null, which the callers test, and the braces
    // clear the buffer.
    return tapelink::ReplyBuffer(new (std::nothrow) tape::TapeReplyBuffer{});
}

void ReportSendError(int result)
{
    if (result != tapelink::kSent)
        ResMessageBox(SendErrorText(result));
}

void ReportSendErrorInTurn(int result)
{
    if (result != tapelink::kSent)
        ResMessageBoxInTurn(SendErrorText(result));
}

bool SendRequest(const CTSDoc& document, TapeRequestCode code, base::ByteView block,
                 std::optional<ReplyMessage> replyMessage)
{
    // Without a reply message of the caller's choice, the one that belongs to the code is used.
    return SendAndTell(document, code, block, replyMessage.value_or(ReplyMessageOf(code)),
                       [](Text text) { ResMessageBox(text); });
}

bool SendRequestInTurn(const CTSDoc& document, TapeRequestCode code)
{
    return SendAndTell(document, code, {}, ReplyMessageOf(code), [](Text text) { ResMessageBoxInTurn(text); });
}

int SendRequestQuietly(const CTSDoc& document, TapeRequestCode code, base::ByteView block, ReplyMessage replyMessage,
                       const tapelink::ReplyBuffer& buffer, std::uint32_t* standingRequest)
{
    return tapelink::TAPESERVERREQUEST(standingRequest, document.ServerName(), code, block, document.Window(),
                                       static_cast<int>(replyMessage), buffer);
}

void RequestSlots(const CTSDoc& document, std::uint8_t changer, std::uint32_t slotCount)
{
    // A count of 0 asks for a full batch. Were it taken as it is, `batch - 1` would wrap round to
    // the largest unsigned number.
    const std::uint32_t batch = slotCount == 0 ? kSlotsInBatch : std::min(slotCount, kSlotsInBatch);
    // `lastSlot` counts from 0: 5 slots give 4, while 20 slots give 7 with `slotCount` still 20.
    const tape::SlotBatchRequestBlock block{.changer = changer, .lastSlot = batch - 1, .slotCount = slotCount};
    // Without a buffer nothing is sent, and a failed send is dropped too, so the caller learns of
    // neither.
    if (const tapelink::ReplyBuffer buffer = AllocReplyBuffer())
        SendRequestQuietly(document, TapeRequestCode::ListSlots, block.Encode(), ReplyMessage::Slots, buffer);
}

} // namespace unitdesk
