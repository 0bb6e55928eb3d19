#pragma once

// Enumerates servers into as much room as the caller has: all at once, one a call, or only to count them.

#include "twsnapin/network/servers/connection_walks.h"

namespace twnet {

// With neither flag, file servers are enumerated.
inline constexpr std::uint32_t kAdvertisedProductServers = 0x01;
inline constexpr std::uint32_t kUnadvertisedProductServers = 0x02;

/// The room that an entry takes besides its name and NUL.
inline constexpr std::size_t kEnumHeaderSize = 14;

struct EnumRequest {
    /// Whose bindery is asked; else the default connection's.
    MaybeText server;
    std::uint32_t flags = 0;
    bool omitNames = false;
    /// Gives the count and the bytes of all entries with their names, and needs no room.
    bool countOnly = false;
    std::optional<std::size_t> room;
};

/// A new one starts at the beginning.
struct EnumIterator {
    nw::ObjectId position = nw::kScanStart;
    ConnectionWalk walk;
};

struct EnumEntry {
    /// Empty when names are omitted.
    std::string name;
    std::uint32_t flags = 0;
};

struct Enumeration {
    std::vector<EnumEntry> entries;
    std::size_t count = 0;
    std::size_t bytes = 0;
};

/// With an iterator, one entry a call and then kNoMoreEntries. Also fails with kNoConnection, kNoBuffer and kNoRoom.
nw::Result<Enumeration> EnumServer(const EnumRequest& request, EnumIterator* iterator = nullptr);

} // namespace twnet
