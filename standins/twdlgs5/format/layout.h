#pragma once

// How records lie in a .STS file and nodes in a .NDX file; see docs/file-formats.md.

#include "standins/twdlgs5/format/records.h"

#include <QByteArray>

namespace twdlgs5::layout {

inline constexpr std::string_view kStatusSignature = "TWJSSTS1";
inline constexpr std::string_view kIndexSignature = "TWJSNDX1";

enum class RecordType : std::uint16_t { Job = 1, Session = 2, Message = 3 };

inline constexpr std::size_t kLongestRecord = JobMessageRecord::kTextOffset + JobMessageRecord::kLongestText + 1;

/// Stands before every record of a status file.
struct RecordHeader {
    static constexpr std::size_t kSize = 6;
    static constexpr auto kFields = [](auto& fields, auto& header) {
        fields.Number(0, header.type);
        fields.Number(2, header.length);
        fields.Number(4, header.checksum);
    };

    RecordType type{};
    std::uint16_t length = 0;
    std::uint16_t checksum = 0;
    base::SourceBytes source;
};

inline std::uint16_t Checksum(base::ByteView record)
{
    return qChecksum(QByteArrayView(record.data(), std::ssize(record)));
}

/// The signature, and the link to the first top node.
inline constexpr std::size_t kIndexHeaderSize = kIndexSignature.size() + 4;

inline constexpr std::uint16_t kSessionNode = 1;
inline constexpr std::uint16_t kMessageNode = 2;

/// A link is the offset of a node in the index file, or 0 for none.
struct Node {
    static constexpr std::size_t kSize = 20;
    static constexpr auto kFields = [](auto& fields, auto& node) {
        fields.Number(0, node.kind);
        fields.Number(2, node.subkind);
        fields.Number(4, node.record);
        fields.Number(8, node.next);
        fields.Number(12, node.firstMessage);
        fields.Number(16, node.continuation);
    };

    std::uint16_t kind = kMessageNode;
    std::uint16_t subkind = 0;
    /// The offset of its record's header in the status file.
    std::uint32_t record = 0;
    std::uint32_t next = 0;
    std::uint32_t firstMessage = 0;
    std::uint32_t continuation = 0;
    base::SourceBytes source;

    bool IsSession() const { return kind == kSessionNode && subkind == 0; }
};

} // namespace twdlgs5::layout
