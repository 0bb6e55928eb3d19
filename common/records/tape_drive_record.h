/*
 * Keeps a drive's identity, cleaning dates and running totals as plain values, with the constants
 * by which Table opens the drive file.
 */
#pragma once

#include "common/records/date_time.h"
#include "common/records/record.h"

namespace records {

/// A tape drive that the server has used.
struct TapeDriveRecord {
    // Must equal the record length of an existing file, or Table refuses to open it.
    static constexpr std::size_t kSize = 86;
    static constexpr std::string_view kFileName = "TWTPDRV.DB";
    enum Key { ById };

    // Left at 0, it is replaced on insertion by the next free id; Table::Insert returns the record
    // with it.
    std::uint32_t id = 0;
    // TypeCode keeps the low 16 bits only: 0x00020005 gives 5. The record stores all 32.
    std::uint32_t type = 0;
    std::string vendor;
    std::string product;
    std::string revision;
    std::string previousRevision;
    std::uint8_t complianceCode = 0;
    std::uint8_t board = 0;
    std::uint8_t scsiId = 0;
    std::uint8_t lun = 0;
    std::uint16_t headCleanCount = 0;
    RecordDate lastHeadClean;
    std::uint32_t usageSeconds = 0;
    std::uint32_t blockSize = 0;
    std::uint32_t kilobytesWritten = 0;
    std::uint32_t mediaErrors = 0;
    std::uint32_t writeErrors = 0;
    RecordDate removed;
    base::SourceBytes source;

    /// The part of the type that has a name.
    std::uint16_t TypeCode() const { return static_cast<std::uint16_t>(type); }

    static btrieve::Layout FileLayout();
    static std::optional<TapeDriveRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const TapeDriveRecord&) const = default;
};

} // namespace records
