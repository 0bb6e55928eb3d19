/*
 * Converts the reply buffer to typed contents and back, layer by layer: a reply's header and
 * payload, then an event inside that payload, then a record such as a finished operation. The
 * layouts are generic lambdas that a decoder and an encoder both run, so one list of offsets
 * serves both directions. Payloads of replies and events are copied apart from the layouts, as raw
 * bytes.
 */
#include "common/tape_protocol/reply.h"

#include "common/tape_protocol/layout.h"

namespace tape {
namespace {

constexpr std::size_t kPayloadOffset = 101;
constexpr std::size_t kEventCodeOffset = 4;
constexpr std::size_t kEventPayloadOffset = 8;
// 101 + 8 + 1024 = 1133: the largest event fills a reply to its last byte.
static_assert(kPayloadOffset + kEventPayloadOffset + Event::kLargestPayload == Reply::kSize);

constexpr auto kHeaderLayout = [](auto& field, auto& reply) {
    field.UnterminatedText(0, 91, reply.server);
    field.Number(91, reply.kind);
    field.Number(97, reply.status);
};

constexpr auto kFinishedLayout = [](auto& field, auto& finished) {
    field.Number(0, finished.source.adapter);
    field.Number(4, finished.source.device);
    field.Number(8, finished.source.slot);
    field.Number(12, finished.target.adapter);
    field.Number(16, finished.target.device);
    field.Number(20, finished.target.slot);
    field.Number(24, finished.flags);
    field.Number(28, finished.status);
};

} // namespace

Reply Reply::Decode(const TapeReplyBuffer& buffer)
{
    // The dereference needs no test: the array has exactly `kSize` bytes, so decoding cannot come
    // back empty.
    Reply reply = *DecodeWith<Reply>(kHeaderLayout, buffer);
    // Takes the 1032 bytes up to the end, padding included. An event decoded from them thus has a
    // payload of 1024 bytes, however few were encoded.
    reply.payload.assign(buffer.begin() + kPayloadOffset, buffer.end());
    return reply;
}

TapeReplyBuffer Reply::Encode() const
{
    TapeReplyBuffer buffer{};
    base::FieldEncoder header(buffer);
    kHeaderLayout(header, *this);
    base::RecordWriter(buffer).Slice(kPayloadOffset, payload);
    return buffer;
}

std::optional<Event> Event::Decode(base::ByteView bytes)
{
    if (bytes.size() < kEventPayloadOffset || bytes.size() > kEventPayloadOffset + kLargestPayload)
        return std::nullopt;
    Event event{.payload = {bytes.begin() + kEventPayloadOffset, bytes.end()}};
    base::FieldDecoder(bytes).Number(kEventCodeOffset, event.code);
    return event;
}

base::Bytes Event::Encode() const
{
    base::Bytes bytes(kEventPayloadOffset + payload.size());
    base::FieldEncoder(bytes).Number(kEventCodeOffset, code);
    base::RecordWriter(bytes).Slice(kEventPayloadOffset, payload);
    return bytes;
}

std::optional<OperationFinished> OperationFinished::Decode(base::ByteView bytes)
{
    return DecodeWith<OperationFinished>(kFinishedLayout, bytes);
}

base::Bytes OperationFinished::Encode() const
{
    return EncodeWith(kFinishedLayout, *this);
}

} // namespace tape
