/*
 * Turns job, session and message records into bytes and back. The two records of fixed size have
 * one field table each, which serves both Decode and Encode, so that reading and writing agree.
 * Messages vary in length and are handled by hand.
 */
#include "standins/twdlgs5/format/records.h"

namespace twdlgs5 {
namespace {

constexpr std::size_t kTimeWidth = 20;
constexpr std::size_t kMessageKindOffset = 4;
constexpr std::size_t kMessageNumberOffset = 6;

// Each entry gives an offset, and for texts also a width. The last number starts at 124 and takes
// 4 bytes, which makes the 128 of kSize; a field added here must keep the two in step.
constexpr auto kJobFields = [](auto& fields, auto& job) {
    fields.Number(0, job.jobId);
    fields.Text(4, 64, job.realServer);
    fields.Text(68, kTimeWidth, job.startTime);
    fields.Text(88, kTimeWidth, job.finishTime);
    fields.Number(108, job.type);
    fields.Number(112, job.targetsRequired);
    fields.Number(116, job.targetsProcessed);
    fields.Number(120, job.errors);
    fields.Number(124, job.warnings);
};

// The three results take 2 bytes each from 136 on, so the record ends at 142.
constexpr auto kSessionFields = [](auto& fields, auto& session) {
    fields.Text(0, 72, session.nodeName);
    fields.Number(72, session.number);
    fields.Text(76, kTimeWidth, session.startTime);
    fields.Text(96, kTimeWidth, session.finishTime);
    fields.Number(116, session.filesProcessed);
    fields.Number(120, session.kilobytesProcessed);
    fields.Number(124, session.filesMissed);
    fields.Number(128, session.errors);
    fields.Number(132, session.warnings);
    fields.Number(136, session.result);
    fields.Number(138, session.verify);
    fields.Number(140, session.compare);
};

} // namespace

std::optional<JobStatusRecord> JobStatusRecord::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<JobStatusRecord>(bytes, kJobFields);
}

base::Bytes JobStatusRecord::Encode() const
{
    return base::EncodeRecord(*this, kJobFields);
}

std::optional<JobSessionRecord> JobSessionRecord::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<JobSessionRecord>(bytes, kSessionFields);
}

base::Bytes JobSessionRecord::Encode() const
{
    return base::EncodeRecord(*this, kSessionFields);
}

std::optional<JobMessageRecord> JobMessageRecord::Decode(base::ByteView bytes)
{
    // At least one byte must follow the fixed part: 8 bytes are refused, 9 can hold an empty text
    // and its end.
    if (bytes.size() <= kTextOffset)
        return std::nullopt;
    const base::RecordReader in(bytes);
    return JobMessageRecord{static_cast<MessageKind>(in.U16(kMessageKindOffset)), in.I16(kMessageNumberOffset),
                            in.Text(kTextOffset, bytes.size() - kTextOffset)};
}

base::Bytes JobMessageRecord::Encode() const
{
    // One byte more than the text, for the closing zero: "No" gives a width of 3 and a record of
    // 11 bytes. Text beyond 1023 characters is cut off.
    const std::size_t width = std::min(text.size(), kLongestText) + 1;
    base::Bytes bytes(kTextOffset + width);
    base::RecordWriter out(bytes);
    out.U16(kMessageKindOffset, static_cast<std::uint16_t>(kind));
    out.I16(kMessageNumberOffset, number);
    out.Text(kTextOffset, width, text);
    return bytes;
}

} // namespace twdlgs5
