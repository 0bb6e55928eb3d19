#pragma once

// Which names and serial numbers a pool may have.

#include "common/records/pool_record.h"

#include <span>

namespace twdlgs3 {

/// The first of the name's characters that `refused` holds, or an asterisk. `refused` holds characters of one byte.
std::optional<char> FindRefusedCharacter(std::string_view name, std::string_view refused);

/// The first serial number behind those of the pool with the greatest base. Nothing when it cannot be computed.
std::optional<std::string> ProposeSerialBase(std::span<const records::PoolRecord> pools);

/// Whether all three are numbers, and the next one lies among those that the pool owns.
bool HasValidSerials(const records::PoolRecord& pool);

/// Whether a pool of another name owns one of the pool's serial numbers, or has some that are no numbers.
bool SerialsOverlap(const records::PoolRecord& pool, std::span<const records::PoolRecord> pools);

} // namespace twdlgs3
