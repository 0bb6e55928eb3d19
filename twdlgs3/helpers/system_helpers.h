#pragma once

// Small operations on the database's server and files.

#include "platform/btrieve/btrcall.h"

namespace twdlgs3 {

using BtrieveKeyBuffer = std::array<std::uint8_t, 255>;

/// `BTRCALL` with a key buffer of the greatest length.
btrieve::Status BtrvCall(btrieve::Operation operation, btrieve::PositionBlock& block, std::uint8_t* data,
                         std::uint16_t& dataLength, BtrieveKeyBuffer& key, int keyNumber);

/// The configuration file that belongs to the selected database; empty when there is none.
std::optional<std::string> DbConfigPath();

struct VolumeSpace {
    std::uint64_t totalKilobytes = 0;
    std::uint64_t freeKilobytes = 0;
};

/// Empty when the workstation has no connection to the server, or that has no such volume.
std::optional<VolumeSpace> VolumeSpaceKB(std::string_view server, std::string_view volume);

/// Handles every event that is waiting.
void PumpMessages();

} // namespace twdlgs3
