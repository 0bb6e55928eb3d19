#pragma once

#include "common/tape_protocol/codes.h"
#include "platform/base/bytes.h"

#include <array>
#include <optional>

namespace tape {

/// The memory that a sender gives with its request, and that the link fills before each reply.
using TapeReplyBuffer = std::array<std::uint8_t, 1133>;

/// The content of a `TapeReplyBuffer`.
struct Reply {
    static constexpr std::size_t kSize = sizeof(TapeReplyBuffer);

    std::string server; ///< at most 91 characters
    ReplyKind kind = ReplyKind::None;
    Status status = Status::Success;
    /// A record, an `Event`, or the operation's parameters as 32-bit numbers. At most 1032 bytes; all when decoded.
    base::Bytes payload;

    static Reply Decode(const TapeReplyBuffer& buffer);
    TapeReplyBuffer Encode() const;
};

/// The payload of a reply of kind `Event`.
struct Event {
    /// What a reply's payload leaves for the event's own.
    static constexpr std::size_t kLargestPayload = 1024;

    TapeServerEvent code{};
    base::Bytes payload; ///< at most `kLargestPayload` bytes; more is refused when decoded

    static std::optional<Event> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
};

/// The outcome of a copy or comparison.
struct OperationFinished {
    static constexpr std::size_t kSize = 32;
    static constexpr std::uint32_t kCompared = 0x02;
    static constexpr std::uint32_t kVerified = 0x04;

    struct Place {
        std::uint32_t adapter = 0;
        std::uint32_t device = 0; ///< a changer, or a drive when there is no slot
        std::uint32_t slot = kNoSlot;

        bool operator==(const Place&) const = default;
    };

    Place source;
    Place target;
    std::uint32_t flags = 0;
    Status status = Status::Success;

    static std::optional<OperationFinished> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const OperationFinished&) const = default;
};

} // namespace tape
