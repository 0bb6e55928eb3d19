#pragma once

#include "common/records/date_time.h"
#include "common/records/record.h"

namespace records {

/// One entry of the log that the server keeps on a drive and the tape in it.
struct DriveErrorRecord {
    static constexpr std::size_t kSize = 102;
    static constexpr std::string_view kFileName = "TWTPDERR.DB";
    static constexpr btrieve::Field kDriveId = IntegerField(4);
    static constexpr btrieve::Field kTapeId = IntegerField(8);
    enum Key { ById, ByDrive, ByTape };

    std::uint32_t id = 0;
    std::uint32_t driveId = 0;
    std::uint32_t tapeId = 0;
    std::uint16_t entryNumber = 0;
    std::uint32_t errorCode = 0; ///< 0: the entry reports no error
    Stamp occurred;
    std::uint8_t senseKeyByte = 0; ///< the SCSI sense key in bits 0 to 3, its flags above
    std::uint8_t additionalSenseCode = 0;
    std::uint8_t additionalSenseQualifier = 0;
    std::uint32_t driveUsageSeconds = 0;
    std::uint32_t mediaErrors = 0;
    std::uint32_t softReadErrors = 0;
    std::uint32_t softWriteErrors = 0;
    std::uint32_t tapeUsageSeconds = 0;
    std::uint32_t kilobytesWritten = 0;
    base::SourceBytes source;

    static btrieve::Layout FileLayout();
    static std::optional<DriveErrorRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const DriveErrorRecord&) const = default;
};

} // namespace records
