#pragma once

#include "common/records/date_time.h"
#include "common/records/record.h"

namespace records {

/// Any status but Normal requires the save set.
enum class TapeStatus : std::uint8_t { Normal, Permanent, Retired };
enum class TapeSet : std::uint8_t { Scratch, Save };
/// The operator chooses between the last two; a fixed location cannot be changed.
enum class TapeLocation : std::uint8_t { Fixed, OnSite, OffSite };

struct TapeUsage {
    std::uint32_t headerAccesses = 0;
    std::uint32_t mediaErrors = 0;
    std::uint32_t writeErrors = 0;
    std::uint32_t readErrors = 0;
    std::uint32_t seconds = 0;
    std::uint32_t kilobytesWritten = 0;

    bool operator==(const TapeUsage&) const = default;
};

/// One medium that the product has formatted or written.
struct TapeRecord {
    static constexpr std::size_t kSize = 178;
    static constexpr std::string_view kFileName = "TWTAPE.DB";
    enum Key { ById, ByMedium, BySerialNumber, ByPool };

    std::uint32_t id = 0;
    std::string name;
    std::uint16_t sequence = 0;
    std::uint32_t mediaId = 0;
    std::string serialNumber; ///< may fill all 32 bytes
    std::uint8_t protocolByte = 0;
    std::uint8_t formatCode = 0;
    std::uint8_t mediaType = 0;
    std::uint8_t densityCode = 0;
    Stamp firstFormat;
    Stamp lastFormat;
    Stamp lastWritten;
    RecordDate expires;
    TapeUsage current; ///< since the last format
    TapeUsage total;
    RecordDate erased;
    std::uint32_t poolId = 0; ///< 0: in no pool
    RecordDate sent;
    TapeStatus status{};
    TapeSet set{};
    TapeLocation location{};
    std::uint32_t offSiteLocationId = 0; ///< of a LocationRecord; 0: none
    base::SourceBytes source;

    int Protocol() const { return protocolByte & 0x0F; }
    bool IsErased() const { return erased.IsSet(); }

    static btrieve::Layout FileLayout();
    static std::optional<TapeRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const TapeRecord&) const = default;
};

} // namespace records
