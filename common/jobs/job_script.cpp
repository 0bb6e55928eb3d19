/*
 * Turns a job script into bytes and back. The file is the 512-byte header followed at once by the
 * job's record, and decoding gives up as soon as either part fails.
 */
#include "common/jobs/job_script.h"

namespace jobs {
namespace {

constexpr std::string_view kSignature = "QRX_TW60";
// One more than the eight characters, so that the zero byte behind them is written and compared
// too.
constexpr std::size_t kSignatureWidth = kSignature.size() + 1;

constexpr auto kHeaderFields = [](auto& fields, auto& header) {
    fields.Number(9, header.edition);
    fields.Text(12, 56, header.description);
    fields.Number(68, header.type);
};

} // namespace

std::optional<JobScriptHeader> JobScriptHeader::Decode(base::ByteView bytes)
{
    if (base::RecordReader(bytes).Text(0, kSignatureWidth) != kSignature)
        return std::nullopt;
    return base::DecodeRecord<JobScriptHeader>(bytes, kHeaderFields);
}

base::Bytes JobScriptHeader::Encode() const
{
    base::Bytes bytes = base::EncodeRecord(*this, kHeaderFields);
    // The field list starts at offset 9, so the signature has to be written separately.
    base::RecordWriter(bytes).Text(0, kSignatureWidth, kSignature);
    return bytes;
}

std::optional<JobScript> JobScript::Decode(base::ByteView file)
{
    auto header = JobScriptHeader::Decode(file);
    // A decoded header proves that 512 bytes are there, so the subspan cannot start beyond the
    // end.
    auto job = header ? QueueJobRecord::Decode(file.subspan(JobScriptHeader::kSize)) : std::nullopt;
    if (!job)
        return std::nullopt;
    return JobScript{std::move(*header), std::move(*job)};
}

base::Bytes JobScript::Encode() const
{
    JobScriptHeader head = header;
    head.type = job.type;
    base::Bytes file = head.Encode();
    std::ranges::copy(job.Encode(), std::back_inserter(file));
    return file;
}

} // namespace jobs
