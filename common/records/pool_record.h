#pragma once

#include "common/records/record.h"

namespace records {

/// A pool of media. It owns the serial numbers from its base up to, but not including, base plus range.
/// Serial numbers are strings of up to 31 decimal digits, too long for a machine integer.
struct PoolRecord {
    static constexpr std::size_t kSize = 126;
    static constexpr std::string_view kFileName = "TWTPPOOL.DB";
    /// The pool whose tapes always belong to its save set.
    static constexpr std::uint32_t kSystemPoolId = 1;
    enum Key { ById, ByName };

    std::uint32_t id = 0;
    std::string name;
    std::string setName; ///< when there is one, retention and minimum save cannot be edited
    std::uint16_t retentionDays = 0;
    std::uint16_t minimumSave = 0; ///< in media
    std::string serialBase;
    std::string nextSerial;
    std::string serialRange;
    base::SourceBytes source;

    static btrieve::Layout FileLayout();
    static std::optional<PoolRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const PoolRecord&) const = default;
};

} // namespace records
