#pragma once

// The extended get in the form in which BTRCALL and RECAPI pass it: one buffer that holds an "EG" descriptor on
// entry, and on return a 16-bit count and per record its 16-bit length, its 32-bit position and its bytes.

#include "platform/btrieve/file.h"

namespace btrieve {

/// A buffer that asks for whole records and has room for a full batch of them.
base::Bytes MakeExtendedGetBuffer(const Filter& filter, std::size_t recordLength);

/// Takes a descriptor with one test for equality and one field to return. The count is set whatever the status.
Status GetNextExtended(File& file, std::span<std::uint8_t> buffer);

/// The records that a call left in the buffer.
std::vector<FoundRecord> ReadExtendedGetBuffer(base::ByteView buffer);

} // namespace btrieve
