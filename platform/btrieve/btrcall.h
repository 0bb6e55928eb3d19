#pragma once

// Btrieve's single entry, for callers that speak in operation codes and buffers.

#include "platform/btrieve/file.h"

namespace btrieve {

enum class Operation {
    Open = 0,
    Close = 1,
    Insert = 2,
    Update = 3,
    Delete = 4,
    GetEqual = 5,
    GetNext = 6,
    GetFirst = 12,
    GetNextExtended = 36,
};

/// The key number that makes Open read-only; any other opens for update.
constexpr int kOpenReadOnly = -2;

/// The caller's hold on one open file, which closes with it.
using PositionBlock = File;

/// `data` is the record to write or receives the one read; `dataLength` says how much of it counts, and on return
/// how long the record is. `key` holds the value to find and receives the key of the record read. For Open it
/// holds the file's path on this machine.
Status BTRCALL(Operation operation, PositionBlock& block, std::uint8_t* data, std::uint16_t& dataLength,
               std::span<std::uint8_t> key, int keyNumber);

} // namespace btrieve
