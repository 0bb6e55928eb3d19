/*
 * Answers one request sent to a tape server. `Serve` works out whether the sender has the rights
 * that the request needs, then picks the work by the request's code and runs it through `Request`.
 * There `Perform` does the work in a transaction, turns a refusal into the reply's status and
 * collects the events; `List` builds on it to give a reply per record, and `Run` to decode a block
 * and hand it to an operation. An unknown code, or a block that `Run` or `ListSlots` cannot
 * decode, gets no answer.
 */
#include "standins/tapeserver/server.h"

#include "platform/netware/network_database.h"
#include "standins/tapeserver/changes.h"
#include "standins/tapeserver/groups.h"
#include "standins/tapeserver/operations.h"
#include "standins/twdlgs2/profiles.h"
#include "standins/twdlgs2/twdlgs2.h"

#include <set>

namespace tapeserver {
namespace {

using namespace tape;
using Code = TapeRequestCode;
using Right = ProfileRight;

/// What each operation needs; the lists and the standing request need nothing. Requests 4 and 12 depend on their
/// media.
constexpr std::pair<Code, Right> kRightsOfRequests[] = {
    {Code::Erase, Right::Erase},
    {Code::EraseSlots, Right::Erase},
    {Code::Copy, Right::Copy},
    {Code::Compare, Right::Compare},
    {Code::Retension, Right::Retension},
    {Code::SetCompression, Right::Compression},
    {Code::Load, Right::Load},
    {Code::Eject, Right::Eject},
    {Code::Unload, Right::Eject},
    {Code::Import, Right::Import},
    {Code::ImportCleaningTape, Right::Import},
    {Code::Export, Right::Export},
    {Code::MountSlots, Right::Mount},
    {Code::DismountSlots, Right::Dismount},
    {Code::CleanDrive, Right::Clean},
    {Code::ReadConfiguration, Right::Configure},
};

/// An assignment keeps what is on the medium; all else writes a new label.
Right RightOf(const NewMedium& medium)
{
    // With both flags set, or neither, the Format right is needed; only a pure assignment gets by
    // with Assign.
    return (medium.flags & kAssignMedium) && !(medium.flags & kFormatMedium) ? Right::Assign : Right::Format;
}

// A list can need two rights at once: one entry to assign and one to format give both Assign and
// Format.
std::set<Right> RightsNeeded(Code code, base::ByteView block)
{
    std::set<Right> rights;
    if (code == Code::Format) {
        // A block that does not decode adds no right, but it does no work either, since `Run`
        // decodes it again and gives up.
        if (const auto request = NewMediumRequestBlock::Decode(block))
            rights.insert(RightOf(request->medium));
    } else if (code == Code::FormatSlots) {
        const auto request = SlotListRequestBlock<TapeMediaEntry>::Decode(block);
        // Without a request the loop runs over an empty vector; the loop keeps the temporary alive
        // while it runs.
        for (const TapeMediaEntry& entry : request ? request->entries : std::vector<TapeMediaEntry>())
            rights.insert(RightOf(entry.medium));
    }
    for (const auto& [request, right] : kRightsOfRequests) {
        if (request == code)
            rights.insert(right);
    }
    return rights;
}

/// Asks the operator's profile, never the request, what the one who sent it may do.
bool MayDo(nw::Connection sender, Code code, base::ByteView block)
{
    // Every needed right must be held. For an empty set this is true, which is how the lists are
    // open to everyone.
    return std::ranges::all_of(RightsNeeded(code, block),
                               [sender](Right right) { return twdlgs2::HasRight(sender, static_cast<int>(right)); });
}

base::Bytes Numbers(std::uint32_t first, std::uint32_t second = 0)
{
    // The size is fixed at eight bytes; a result that names one device leaves the second number at
    // 0.
    base::Bytes bytes(8);
    base::RecordWriter out(bytes);
    out.U32(0, first);
    out.U32(4, second);
    return bytes;
}

/// The devices that a result names.
template <class Block>
base::Bytes Echo(const Block& block)
{
    // The changer must be tested first, since blocks with a changer have a drive as well: changer
    // 1 with drive 2 gives 1 and 2, where the next branch would give only 2. A pair has neither
    // member and gives its source and target devices.
    if constexpr (requires { block.changer; })
        return Numbers(block.changer, block.drive);
    else if constexpr (requires { block.drive; })
        return Numbers(block.drive);
    else
        return Numbers(block.source.device, block.target.device);
}

// Serves a single request. It keeps only a view of the block, whose bytes must therefore outlive
// it, and the verdict on the sender's rights, which `Perform` enforces.
class Request {
public:
    Request(std::string_view server, base::ByteView block, bool permitted)
        : server_(server), block_(block), permitted_(permitted)
    {
    }

    /// Runs the work in one transaction, which a refusal does not undo, and gives one reply with its status.
    /// Without the sender's right it does nothing and says so.
    Answer Perform(ReplyKind kind, const std::function<void(Hardware&)>& work, base::Bytes payload = {}) const
    {
        Answer answer{.replies = {{.server = server_, .kind = kind, .payload = std::move(payload)}}};
        // Refers into the vector of replies, which must not grow or be replaced while the work
        // runs.
        Status& status = answer.replies[0].status;
        try {
            answer.events = nw::Transact([&](sql::Database&) {
                Hardware hardware(server_);
                // Changes that an earlier request left unfinished come first, so that the work
                // meets a settled state. Both calls precede the check of the rights, so they
                // happen for a refused sender too.
                FinishChanges(hardware);
                FollowConfiguration(hardware);
                // The refusal must be caught inside the transaction: let out of it, the return
                // below would be skipped and the events noted so far would be lost.
                try {
                    // An injected status other than Success takes the place of the work and even
                    // of the check of the rights.
                    status = static_cast<Status>(base::InjectedFault("TapeServerStatus").value_or(0));
                    if (status == Status::Success) {
                        Require(permitted_, Status::AccessDenied);
                        work(hardware);
                    }
                } catch (const Refusal& refusal) {
                    status = refusal.status;
                }
                return hardware.TakeEvents();
            });
        } catch (const sql::Error&) {
            // The server's own files failed it, as on a full disk, not the device.
            status = Status::DatabaseError;
        }
        // After a database error there are no events, because the assignment from the transaction
        // never took place.
        return answer;
    }

    /// One reply for each record. Without any, the one reply has the status and payload given.
    template <class Read>
    Answer List(ReplyKind kind, Read read, Status whenEmpty, base::Bytes emptyPayload = {}) const
    {
        std::vector<Reply> replies;
        const auto work = [&](Hardware& hardware) {
            for (const auto& record : read(hardware))
                replies.push_back({.server = server_, .kind = kind, .payload = record.Encode()});
            // The refusal also serves as a plain way out: with Success as `whenEmpty`, the one
            // reply is a success that carries the empty payload.
            Require(!replies.empty(), whenEmpty);
        };
        Answer answer = Perform(kind, work, std::move(emptyPayload));
        // When the work was refused or did not run, nothing was collected and the reply from
        // `Perform` stands with its status.
        if (!replies.empty())
            answer.replies = std::move(replies);
        return answer;
    }

    std::optional<Answer> ListSlots() const
    {
        const auto block = SlotBatchRequestBlock::Decode(block_);
        if (!block)
            return std::nullopt;
        // Only the changer is taken from the block; the reply covers its whole inventory,
        // whichever slots were asked for.
        return List(
            ReplyKind::Slots, [&](Hardware& hardware) { return hardware.Inventory(block->changer); },
            Status::NoSuchSlot);
    }

    // The block type is deduced from the operation's own parameter, so the decoder always matches
    // the operation.
    template <class Block>
    std::optional<Answer> Run(ReplyKind kind, void (*operation)(Hardware&, const Block&)) const
    {
        const auto block = Block::Decode(block_);
        if (!block)
            return std::nullopt;
        Answer answer = Perform(
            kind, [&](Hardware& hardware) { operation(hardware, *block); }, Echo(*block));
        // Nobody shows the reply to a copy or a comparison; the outcome is told by an event.
        if constexpr (std::is_same_v<Block, MediaPairRequestBlock>) {
            // Made for a refused copy or comparison too, with the same status as the reply.
            const OperationFinished outcome{.source = {block->source.adapter, block->source.device, block->source.slot},
                                            .target = {block->target.adapter, block->target.device, block->target.slot},
                                            .flags = block->flags,
                                            .status = answer.replies[0].status};
            answer.finished = Event{TapeServerEvent::OperationFinished, outcome.Encode()};
        }
        return answer;
    }

private:
    std::string server_;
    base::ByteView block_;
    bool permitted_;
};

// `List` encodes whatever it reads, so the records are wrapped here to have the same form as the
// default `DeviceReply` sent when there are none.
std::vector<DeviceReply> DeviceReplies(const Hardware& hardware)
{
    std::vector<DeviceReply> replies;
    for (const TapeDeviceRecord& device : hardware.Devices())
        replies.push_back({device});
    return replies;
}

} // namespace

std::optional<Answer> Serve(std::string_view server, nw::Connection sender, Code code, base::ByteView block)
{
    // Judged once for any code; a missing right shows only in `Perform`, as AccessDenied.
    const Request request(server, block, MayDo(sender, code, block));
    switch (code) {
    case Code::ListAdapters:
        return request.List(ReplyKind::Adapter, std::mem_fn(&Hardware::Adapters), Status::NoSuchDevice);
    // A server without devices answers with success, while one without adapters answers
    // NoSuchDevice.
    case Code::ListDevices:
        return request.List(ReplyKind::Device, DeviceReplies, Status::Success, DeviceReply().Encode());
    case Code::ListSlots: return request.ListSlots();
    case Code::Format: return request.Run(ReplyKind::Format, Format);
    case Code::Erase: return request.Run(ReplyKind::Erase, Erase);
    case Code::Retension: return request.Run(ReplyKind::Retension, Retension);
    case Code::SetCompression: return request.Run(ReplyKind::SetCompression, SetCompression);
    case Code::Eject: return request.Run(ReplyKind::Eject, Eject);
    case Code::Copy: return request.Run(ReplyKind::Copy, Copy);
    case Code::Compare: return request.Run(ReplyKind::Compare, Compare);
    // This request has no block to decode or echo, so it goes to `Perform` directly.
    case Code::ReadConfiguration: return request.Perform(ReplyKind::ReadConfiguration, ReadConfiguration);
    case Code::FormatSlots: return request.Run(ReplyKind::FormatSlots, FormatSlots);
    case Code::EraseSlots: return request.Run(ReplyKind::EraseSlots, EraseSlots);
    case Code::Import: return request.Run(ReplyKind::Import, Import);
    // Both kinds of import answer with the same reply kind.
    case Code::ImportCleaningTape: return request.Run(ReplyKind::Import, ImportCleaningTape);
    case Code::Export: return request.Run(ReplyKind::Export, Export);
    case Code::Load: return request.Run(ReplyKind::Load, Load);
    case Code::Unload: return request.Run(ReplyKind::Unload, Unload);
    case Code::MountSlots: return request.Run(ReplyKind::MountSlots, MountSlots);
    case Code::DismountSlots: return request.Run(ReplyKind::DismountSlots, DismountSlots);
    case Code::CleanDrive: return request.Run(ReplyKind::CleanDrive, CleanDrive);
    default: return std::nullopt;
    }
}

} // namespace tapeserver
