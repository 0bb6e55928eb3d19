/*
 * Lays out the two job records as lists of fields with their byte offsets. One list serves both
 * decoding and encoding, so a change to an offset takes effect in both directions.
 */
#include "common/jobs/queue_job.h"

namespace jobs {
namespace {

// The byte written for a choice that is set; one that is not set becomes 0.
constexpr std::uint8_t kChosen = 0xFF;

constexpr auto kConversionFields = [](auto& fields, auto& params) {
    fields.Number(0, params.release);
    fields.Pointer(8);  // scriptPath
    fields.Pointer(12); // homeDirectory
    fields.Pointer(16); // loginName
    fields.Pointer(20); // password
    fields.Flag(88, params.convertJobs, kChosen);
    fields.Flag(89, params.convertScripts, kChosen);
    fields.Flag(90, params.convertDatabase, kChosen);
};

// Bytes that no entry covers, such as 28 and 264, come back unchanged when a decoded record is
// encoded again.
constexpr auto kJobFields = [](auto& fields, auto& job) {
    fields.Number(4, job.type);
    fields.Flag(8, job.onHold, std::uint16_t{1});
    fields.Number(20, job.parameterBlockCount);
    fields.Pointer(24); // conversion
    fields.Number(56, job.entryTime);
    fields.Number(60, job.executionTime);
    fields.Pointer(260); // serverName
};

} // namespace

std::optional<ConversionJobParams> ConversionJobParams::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<ConversionJobParams>(bytes, kConversionFields);
}

base::Bytes ConversionJobParams::Encode() const
{
    return base::EncodeRecord(*this, kConversionFields);
}

std::optional<QueueJobRecord> QueueJobRecord::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<QueueJobRecord>(bytes, kJobFields);
}

base::Bytes QueueJobRecord::Encode() const
{
    return base::EncodeRecord(*this, kJobFields);
}

} // namespace jobs
