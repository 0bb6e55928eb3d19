#pragma once

#include "common/records/date_time.h"
#include "common/records/record.h"

namespace records {

enum class NodeSystem : std::uint8_t {
    Unknown = 0,
    Dos = 1,
    Windows = 2,
    Os2 = 4,
    Unix = 5,
    Macintosh = 6,
    WindowsNt = 7
};
enum class AddressKind : std::uint8_t { Ipx = 1, TcpIp = 2, AppleTalk = 3 };

struct Version {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;

    bool operator==(const Version&) const = default;
};

/// A workstation that the product backs up or tracks.
struct NodeRecord {
    static constexpr std::size_t kSize = 436;
    static constexpr std::string_view kFileName = "TWNODE.DB";
    enum Key { ById, ByAddress };

    std::uint32_t id = 0;
    std::uint8_t trackerState = 0; ///< 0 after an edit by hand
    NodeSystem system{};
    AddressKind addressKind{};
    std::string address;    ///< of an AppleTalk node, its name
    std::string secondName; ///< the node's name; of an AppleTalk node, its IPX address
    std::string ipAddress;  ///< of an IPX node
    std::string loginName;
    std::uint16_t diagnosticSocket = 0;
    std::string systemDescription;
    std::string systemVersion;
    std::string hardwareType;
    Version shellVersion;
    Version ipxVersion;
    Version spxVersion;
    std::string lanCard;
    std::string settings;
    std::uint16_t maxDataSize = 0;
    RecordDate modified;
    base::SourceBytes source;

    static btrieve::Layout FileLayout();
    static std::optional<NodeRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const NodeRecord&) const = default;
};

} // namespace records
