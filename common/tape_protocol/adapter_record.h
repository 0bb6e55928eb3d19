#pragma once

#include "platform/base/bytes.h"

#include <array>
#include <optional>

namespace tape {

enum class Bus : std::uint32_t { Isa = 0, Eisa = 1, Pci = 2, Unknown = 0xFFFFFFFF };

/// A host adapter of the tape server.
struct TapeAdapterRecord {
    static constexpr std::size_t kSize = 224;
    /// In `hostScsiId`, `busSlot`, `interrupt` and `dmaChannel`. For an address it is 0.
    static constexpr std::uint32_t kNotSet = 0xFFFF;

    // Bits of `flags`.
    static constexpr std::uint32_t kBusMaster = 0x01;
    static constexpr std::uint32_t kScatterGather = 0x02;
    static constexpr std::uint32_t kConcurrent = 0x08; ///< two of its devices can take part in one copy
    static constexpr std::uint32_t kSynchronous = 0x10;

    std::uint32_t number = 0; ///< its low byte names the adapter
    std::uint32_t hostScsiId = 0;
    std::uint32_t busSlot = 0;
    Bus bus = Bus::Isa;
    std::uint32_t ioPort = 0;
    std::uint32_t ioLength = 0;
    std::uint32_t memoryAddress = 0;
    std::uint32_t memoryLength = 0;
    std::uint32_t interrupt = 0;
    std::uint32_t dmaChannel = 0;
    std::uint32_t largestTransfer = 0;
    std::uint32_t flags = 0;
    std::array<std::uint32_t, 2> driverData{};
    std::string board;   ///< at most 16 characters; names the adapter in the tree and in the configuration file
    std::string heading; ///< at most 32
    std::string detail;  ///< at most 64

    static std::optional<TapeAdapterRecord> Decode(base::ByteView bytes);
    base::Bytes Encode() const;
    bool operator==(const TapeAdapterRecord&) const = default;
};

} // namespace tape
