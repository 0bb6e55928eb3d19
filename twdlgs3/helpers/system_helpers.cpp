/*
 * Wraps Btrieve calls, the path of the configuration file, NetWare volume sizes and the Qt event
 * loop in small functions without state of their own.
 */
#include "twdlgs3/helpers/system_helpers.h"

#include "common/records/config_record.h"
#include "platform/netware/volumes.h"
#include "standins/twdb/twdb.h"
#include "twsnapin/network/connection/connections.h"

#include <QCoreApplication>

namespace twdlgs3 {

btrieve::Status BtrvCall(btrieve::Operation operation, btrieve::PositionBlock& block, std::uint8_t* data,
                         std::uint16_t& dataLength, BtrieveKeyBuffer& key, int keyNumber)
{
    return BTRCALL(operation, block, data, dataLength, key, keyNumber);
}

std::optional<std::string> DbConfigPath()
{
    std::string path = twdb::TWGETDBDIRECTORY();
    // The closing backslash goes first, then the database directory's own name.
    for (int cut = 0; cut < 2; ++cut) {
        // From `C:\TW\DB\` the first cut leaves `C:\TW\DB` and the second `C:\TW`. A path with
        // fewer than two backslashes gives no result.
        const std::size_t backslash = path.rfind('\\');
        if (backslash == std::string::npos)
            return std::nullopt;
        path.resize(backslash);
    }
    return path.append(records::ConfigRecord::kFilePath);
}

std::optional<VolumeSpace> VolumeSpaceKB(std::string_view server, std::string_view volume)
{
    constexpr int kKilobyte = 1024;
    const auto space = nw::GetVolumeSpace(twnet::NWGETSERVERCONNID(server), volume);
    if (!space)
        return std::nullopt;
    // Whole division rounds down, so 1535 bytes count as 1 KB.
    return VolumeSpace{space->totalBytes / kKilobyte, space->freeBytes / kKilobyte};
}

void PumpMessages()
{
    // Event handlers run inside this call, so state they can reach may differ afterwards.
    QCoreApplication::processEvents();
}

} // namespace twdlgs3
