/*
 * Maps the configuration file to fixed byte offsets. Decode and Encode pass the same field list,
 * kFields, so reading and writing cannot drift apart; an offset changed there changes both.
 */
#include "common/records/config_record.h"

namespace records {
namespace {

// Takes 8 bytes: the flag at 0, the time at 1 to 4, the unit at 5 and the age at 6 and 7. The
// second block therefore starts at 8.
void DescribeCleanUp(auto& fields, std::size_t offset, auto& cleanUp)
{
    fields.Flag(offset, cleanUp.enabled);
    DescribeTime(fields, offset + 1, cleanUp.start);
    fields.Number(offset + 5, cleanUp.unit);
    fields.Number(offset + 6, cleanUp.age);
}

void DescribeNetworks(auto& fields, std::size_t offset, auto& networks)
{
    constexpr std::size_t kWidth = 10;
    for (std::size_t i = 0; i < networks.size(); ++i)
        fields.Text(offset + i * kWidth, kWidth, networks[i]);
}

constexpr auto kFields = [](auto& fields, auto& config) {
    DescribeCleanUp(fields, 0, config.purge);
    DescribeCleanUp(fields, 8, config.prune);
    fields.Flag(16, config.trackingEnabled);
    DescribeTime(fields, 17, config.trackingStart);
    DescribeTime(fields, 21, config.trackingEnd);
    // 100 entries of 10 bytes fill 25 to 1024, so the excluded networks start at 1025 and end at
    // 2024.
    DescribeNetworks(fields, 25, config.includedNetworks);
    DescribeNetworks(fields, 1025, config.excludedNetworks);
    fields.Flag(2025, config.scanWorkstationDetails);
    DescribeTime(fields, 2026, config.mergeStart);
    DescribeTime(fields, 2030, config.mergeEnd);
    fields.Number(2034, config.throttleSpeed);
    fields.Flag(2036, config.mergeWhileJobsActive);
    fields.Number(2037, config.backupBuffers);
    fields.Number(2039, config.copyBuffers);
    fields.Flag(2041, config.deleteDetailFiles);
    fields.Flag(2042, config.autoRepair);
    fields.Number(2043, config.maintenanceHour);
    fields.Flag(2045, config.postponePurgingDetails);
};

} // namespace

std::optional<ConfigRecord> ConfigRecord::Decode(base::ByteView bytes)
{
    return base::DecodeRecord<ConfigRecord>(bytes, kFields);
}

base::Bytes ConfigRecord::Encode() const
{
    return base::EncodeRecord(*this, kFields);
}

} // namespace records
