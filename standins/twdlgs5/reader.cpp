/*
 * Reads a job's status file and the index that gives the order and nesting of its records. JSFOPEN
 * yields a handle for either file; JSFREADNDXTREE turns the index into a tree of offsets, at which
 * JSFREADSESSION and JSFREADDETAIL then fetch records from the status file. The job record needs
 * no index, as it follows the signature. Damage shows as an empty result: a bad record loses
 * itself alone, a bad link the whole tree.
 */
#include "platform/dos/paths.h"
#include "standins/twdlgs5/format/layout.h"
#include "standins/twdlgs5/twdlgs5.h"

#include <QFile>

#include <unordered_set>

namespace twdlgs5 {

class StatusFile {
public:
    bool Open(const base::HostPath& path)
    {
        std::error_code error;
        file_.setFileName(path);
        // A directory or a missing file is refused before Qt is asked to open it.
        return is_regular_file(path, error) && file_.open(QIODevice::ReadOnly);
    }

    /// Shorter than asked for where the file ends.
    base::Bytes Read(std::uint64_t offset, std::size_t length)
    {
        const QByteArray bytes =
            file_.seek(static_cast<qint64>(offset)) ? file_.read(static_cast<qint64>(length)) : QByteArray();
        return {bytes.begin(), bytes.end()};
    }

    bool BeginsWith(std::string_view signature) { return base::AsText(Read(0, signature.size())) == signature; }

private:
    QFile file_;
};

namespace {

using namespace layout;

template <class Record>
std::optional<Record> ReadRecord(const FileHandle& status, std::uint64_t offset, RecordType type)
{
    if (!status)
        return std::nullopt;
    const auto header =
        base::DecodeRecord<RecordHeader>(status->Read(offset, RecordHeader::kSize), RecordHeader::kFields);
    // The length is checked before it is used, so that a damaged header cannot ask for more than
    // 1032 bytes.
    if (!header || header->type != type || header->length > kLongestRecord)
        return std::nullopt;
    const base::Bytes bytes = status->Read(offset + RecordHeader::kSize, header->length);
    // A short read means that the file ends inside the record. The checksum covers the body, not
    // the header.
    if (bytes.size() != header->length || Checksum(bytes) != header->checksum)
        return std::nullopt;
    return Record::Decode(bytes);
}

/// Follows the links of an index. No node is visited twice, so the work is bounded by the file's size.
class TreeReader {
public:
    explicit TreeReader(StatusFile& index) : index_(index) {}

    std::optional<StatusIndexTree> Read()
    {
        const base::Bytes bytes = index_.Read(0, kIndexHeaderSize);
        const base::RecordReader header(bytes);
        StatusIndexTree tree;
        // Any top node that is no session is taken for a message. A wrong kind shows later, when
        // ReadRecord compares the type of the record itself.
        for (auto node = Visit(header.U32(kIndexSignature.size())); node; node = Visit(node->next))
            tree.push_back(node->IsSession() ? Session(*node) : StatusIndexNode{.recordOffset = node->record});
        return header.Ok() && sound_ ? std::optional(std::move(tree)) : std::nullopt;
    }

private:
    /// Empty at the end of a chain, and for a bad link.
    std::optional<Node> Visit(std::uint32_t link)
    {
        if (link == 0)
            return std::nullopt;
        std::optional<Node> node;
        // Nodes start at 12 and lie 20 bytes apart: 32 is accepted, 53 is not. A link that was
        // followed before is refused too, which ends loops and keeps two parents from sharing a
        // node.
        if (link >= kIndexHeaderSize && (link - kIndexHeaderSize) % Node::kSize == 0 && visited_.insert(link).second)
            node = base::DecodeRecord<Node>(index_.Read(link, Node::kSize), Node::kFields);
        // Once false, this stays false: the loops take a bad link for the end of a chain, and only
        // Read tells the two apart.
        sound_ = sound_ && node;
        return node;
    }

    StatusIndexNode SessionPart(const Node& part)
    {
        StatusIndexNode session{.isSession = true, .recordOffset = part.record};
        for (auto node = Visit(part.firstMessage); node; node = Visit(node->next))
            session.messages.push_back({.recordOffset = node->record});
        return session;
    }

    StatusIndexNode Session(const Node& first)
    {
        StatusIndexNode session = SessionPart(first);
        // A session has at most two parts, since the continuation of the second is not followed.
        if (const auto second = Visit(first.continuation))
            session.continuation = std::make_unique<StatusIndexNode>(SessionPart(*second));
        return session;
    }

    StatusFile& index_;
    std::unordered_set<std::uint32_t> visited_;
    bool sound_ = true;
};

} // namespace

// Must stay below the definition of StatusFile, as deleting an incomplete type would not run its
// destructor.
void JSFCLOSE::operator()(StatusFile* file) const
{
    delete file;
}

FileHandle JSFOPEN(std::string_view path)
{
    const auto host = dos::Resolve(path);
    FileHandle file(new StatusFile);
    return host && file->Open(*host) ? std::move(file) : nullptr;
}

std::optional<JobStatusRecord> JSFREADJOB(const FileHandle& status)
{
    if (!status || !status->BeginsWith(kStatusSignature))
        return std::nullopt;
    return ReadRecord<JobStatusRecord>(status, kStatusSignature.size(), RecordType::Job);
}

std::optional<StatusIndexTree> JSFREADNDXTREE(const FileHandle& index)
{
    if (!index || !index->BeginsWith(kIndexSignature))
        return std::nullopt;
    return TreeReader(*index).Read();
}

std::optional<JobSessionRecord> JSFREADSESSION(const FileHandle& status, const StatusIndexNode& session)
{
    return ReadRecord<JobSessionRecord>(status, session.recordOffset, RecordType::Session);
}

std::optional<JobMessageRecord> JSFREADDETAIL(const FileHandle& status, const StatusIndexNode& message)
{
    return ReadRecord<JobMessageRecord>(status, message.recordOffset, RecordType::Message);
}

std::optional<JobMessageRecord> JSFREADENTRY(const FileHandle& status, const StatusIndexNode& message)
{
    return JSFREADDETAIL(status, message);
}

int JSFSTATUSTEXTID(jobs::JobType type)
{
    return jobs::InfoOf(type).listTextId;
}

} // namespace twdlgs5
