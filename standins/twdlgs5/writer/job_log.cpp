#include "standins/twdlgs5/writer/job_log.h"

#include "platform/base/format.h"

namespace twdlgs5 {
namespace {

using namespace layout;

constexpr std::size_t kJobRecordEnd = kStatusSignature.size() + RecordHeader::kSize + JobStatusRecord::kSize;

std::string WithHeader(RecordType type, const base::Bytes& record)
{
    const RecordHeader header{type, static_cast<std::uint16_t>(record.size()), Checksum(record)};
    return std::string(base::AsText(base::EncodeRecord(header, RecordHeader::kFields))).append(base::AsText(record));
}

} // namespace

JobMessageRecord Plain(std::string text)
{
    return {.text = std::move(text)};
}

JobMessageRecord Warning(int number, std::string text)
{
    return {MessageKind::Warning, static_cast<std::int16_t>(number), std::move(text)};
}

JobMessageRecord Error(int number, std::string text)
{
    return {MessageKind::Error, static_cast<std::int16_t>(number), std::move(text)};
}

std::string TimeText(const QDateTime& moment)
{
    return base::ToBytes(moment.toString("MM/dd/yy HH:mm:ss"));
}

JobLog& JobLog::Add(const JobMessageRecord& message)
{
    Chain(firstTop_, lastTop_, Append(RecordType::Message, message.Encode()));
    return *this;
}

JobLog& JobLog::Add(const SessionLog& session, const std::optional<SessionLog>& continuation)
{
    const std::uint32_t first = AppendSession(session);
    const std::uint32_t second = continuation ? AppendSession(*continuation) : 0;
    NodeAt(first).continuation = second;
    Chain(firstTop_, lastTop_, first);
    return *this;
}

std::string JobLog::StatusContent() const
{
    return std::string(kStatusSignature) + WithHeader(RecordType::Job, job.Encode()) + records_;
}

std::string JobLog::IndexContent() const
{
    base::Bytes header(kIndexHeaderSize);
    base::RecordWriter out(header);
    out.Slice(0, base::AsBytes(kIndexSignature));
    out.U32(kIndexSignature.size(), firstTop_);
    std::string content(base::AsText(header));
    for (const Node& node : nodes_)
        content += base::AsText(base::EncodeRecord(node, Node::kFields));
    return content;
}

void JobLog::Store(const site::Server& server, const QDateTime& written) const
{
    const std::string path = base::Format("%s\\STATUS\\%lu", site::kProductHome, job.jobId);
    server.AddFile(path + ".STS", StatusContent(), written).AddFile(path + ".NDX", IndexContent(), written);
}

std::uint32_t JobLog::Append(RecordType type, const base::Bytes& record)
{
    const auto link = static_cast<std::uint32_t>(kIndexHeaderSize + nodes_.size() * Node::kSize);
    nodes_.push_back({.kind = type == RecordType::Session ? kSessionNode : kMessageNode,
                      .record = static_cast<std::uint32_t>(kJobRecordEnd + records_.size())});
    records_ += WithHeader(type, record);
    return link;
}

std::uint32_t JobLog::AppendSession(const SessionLog& session)
{
    const std::uint32_t link = Append(RecordType::Session, session.record.Encode());
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    for (const JobMessageRecord& message : session.messages)
        Chain(first, last, Append(RecordType::Message, message.Encode()));
    NodeAt(link).firstMessage = first;
    return link;
}

void JobLog::Chain(std::uint32_t& first, std::uint32_t& last, std::uint32_t link)
{
    (last == 0 ? first : NodeAt(last).next) = link;
    last = link;
}

Node& JobLog::NodeAt(std::uint32_t link)
{
    return nodes_.at((link - kIndexHeaderSize) / Node::kSize);
}

} // namespace twdlgs5
