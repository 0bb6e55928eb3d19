#pragma once

#include "common/records/date_time.h"
#include "common/records/record.h"

#include <array>

namespace records {

enum class AgeUnit : std::uint8_t { Days, Weeks, Months };

/// A daily removal of what is older than an age.
struct CleanUp {
    bool enabled = false;
    RecordTime start;
    AgeUnit unit{};
    std::uint16_t age = 0;

    bool operator==(const CleanUp&) const = default;
};

/// IPX network numbers of 8 hexadecimal digits or "?". Unused entries are empty and may lie anywhere.
using Networks = std::array<std::string, 100>;

/// How the server looks after its database. It is the whole content of one plain file.
struct ConfigRecord {
    static constexpr std::size_t kSize = 2046;
    /// Below the directory that holds the database directory.
    static constexpr std::string_view kFilePath = "\\NLM\\TWDB.CFG";

    CleanUp purge;
    CleanUp prune;
    bool trackingEnabled = false;
    RecordTime trackingStart;
    RecordTime trackingEnd;
    Networks includedNetworks;
    Networks excludedNetworks;
    bool scanWorkstationDetails = false;
    RecordTime mergeStart;
    RecordTime mergeEnd;
    std::uint16_t throttleSpeed = 0; ///< 0 is off
    bool mergeWhileJobsActive = false;
    std::uint16_t backupBuffers = 0;
    std::uint16_t copyBuffers = 0;
    bool deleteDetailFiles = false;
    bool autoRepair = false;
    std::uint16_t maintenanceHour = 0; ///< 0 to 23
    bool postponePurgingDetails = false;
    base::SourceBytes source;

    static std::optional<ConfigRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const ConfigRecord&) const = default;
};

} // namespace records
