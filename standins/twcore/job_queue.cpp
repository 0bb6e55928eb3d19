/*
 * Converts job records to and from the form in which a server's queue holds them. On the way in,
 * ContentOf hashes the password and writes the texts one after another; on the way out, JobOf
 * takes them in the same order, so the two must change together. Submitting and reading both use
 * the server's default queue and run inside nw::Answer.
 */
#include "standins/twcore/job_queue.h"

#include "platform/base/dos_time.h"
#include "platform/netware/network_database.h"
#include "platform/netware/passwords.h"
#include "platform/netware/queues.h"
#include "twsnapin/network/queues/default_queue.h"

namespace twcore {
namespace {

using jobs::ConversionJobParams;
using jobs::QueueJobRecord;

constexpr int kYearBase = 1900;
constexpr std::uint16_t kAbsent = 0xFFFF;

// In the queue, a job's client record is its 292 bytes. Its content is the server's name, and for a conversion the
// parameter block and the block's four texts. Each of these is a 16-bit length, or 0xFFFF for none, and its bytes.

void Append(base::Bytes& content, const std::optional<std::string>& text)
{
    // 0xFFFF itself marks an absent text, so the longest that fits has 65534 bytes.
    nw::Require(!text || text->size() < kAbsent, nw::kInvalidParameter);
    const std::size_t start = content.size();
    // Resized before the writer is made, since growing the content can move its bytes. "FS1" takes
    // 5 bytes; an absent text and an empty one take 2 each and differ in their length field.
    content.resize(start + 2 + (text ? text->size() : 0));
    base::RecordWriter out(content);
    out.U16(start, text ? static_cast<std::uint16_t>(text->size()) : kAbsent);
    out.Slice(start + 2, base::AsBytes(text.value_or("")));
}

std::optional<std::string> Take(base::ByteView& content)
{
    const base::RecordReader in(content);
    const std::uint16_t length = in.U16(0);
    const base::ByteView text = in.Slice(2, length == kAbsent ? 0 : length);
    // Moves the caller's view past the text. After a failed read the view is empty, so the texts
    // that follow come out absent too.
    content = in.Ok() ? content.subspan(2 + text.size()) : base::ByteView();
    return in.Ok() && length != kAbsent ? std::optional<std::string>(base::AsText(text)) : std::nullopt;
}

constexpr auto kConversionTexts = {&ConversionJobParams::scriptPath, &ConversionJobParams::homeDirectory,
                                   &ConversionJobParams::loginName, &ConversionJobParams::password};

// Takes the job by value because it overwrites the password, which must not change in the caller's
// record.
base::Bytes ContentOf(QueueJobRecord job)
{
    base::Bytes content;
    Append(content, job.serverName);
    if (!job.conversion)
        return content;
    // Must precede the loop below, which writes the password among the texts.
    if (auto& password = job.conversion->password)
        password = nw::HashPassword(*password);
    Append(content, std::string(base::AsText(job.conversion->Encode())));
    for (const auto text : kConversionTexts)
        Append(content, *job.conversion.*text);
    return content;
}

// Gives nothing when the client record cannot be decoded; ReadQueuedJobs then skips that job and
// goes on.
std::optional<QueueJobRecord> JobOf(const nw::QueueJob& queued)
{
    auto job = QueueJobRecord::Decode(queued.clientRecord);
    if (!job)
        return std::nullopt;
    base::ByteView content = queued.content;
    job->serverName = Take(content);
    // An absent parameter block reaches Decode as no bytes.
    job->conversion = ConversionJobParams::Decode(base::AsBytes(Take(content).value_or("")));
    if (job->conversion) {
        // The star binds tighter than the member pointer, so this dereferences the conversion
        // first and then selects the text.
        for (const auto text : kConversionTexts)
            *job->conversion.*text = Take(content);
    }
    return job;
}

} // namespace

JobDateTime ToJobDateTime(const QDateTime& moment)
{
    const auto byte = [](int value) { return static_cast<std::uint8_t>(value); };
    const QDate date = moment.date();
    const QTime time = moment.time();
    // 1999 becomes 99 and 2155 becomes 255, the last year that fits a byte. The seventh element
    // stays 0.
    return {byte(date.year() - kYearBase), byte(date.month()), byte(date.day()), byte(time.hour()),
            byte(time.minute()),           byte(time.second())};
}

std::uint32_t TWSETJOBTIME(nw::Connection, const JobDateTime& time)
{
    const QTime ofDay(time[3], time[4], time[5]);
    return ofDay.isValid() ? base::PackDosDateTime(QDate(kYearBase + time[0], time[1], time[2]), ofDay) : 0;
}

nw::Code TWSUBMITQUEUEJOB(std::string_view server, const QueueJobRecord& job)
{
    return nw::Answer("TWSUBMITQUEUEJOB", [&] {
        const nw::Connection connection = nw::Require(nw::GetConnectionID(server));
        // Checked before the job is encoded and before the queue is looked up, so a refused
        // conversion leaves nothing behind.
        if (job.type == jobs::JobType::Conversion)
            nw::Require(nw::Require(nw::GetBinderyAccessLevel(connection)) >= nw::kSupervisorLevel, nw::kNoQueueRight);
        const nw::QueueJob queued{
            .type = static_cast<std::uint16_t>(job.type), .clientRecord = job.Encode(), .content = ContentOf(job)};
        nw::Require(nw::SubmitQueueJob(connection, nw::Require(twnet::TWGetDefaultQueue(server)).id, queued));
    });
}

nw::Result<std::vector<QueueJobRecord>> ReadQueuedJobs(std::string_view server)
{
    return nw::Answer("ReadQueuedJobs", [&] {
        const nw::Connection connection = nw::Require(nw::GetConnectionID(server));
        std::vector<QueueJobRecord> found;
        for (const nw::QueueJob& queued :
             nw::Require(nw::GetQueueJobs(connection, nw::Require(twnet::TWGetDefaultQueue(server)).id))) {
            if (auto job = JobOf(queued))
                found.push_back(std::move(*job));
        }
        return found;
    });
}

} // namespace twcore
