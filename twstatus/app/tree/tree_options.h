#pragma once

// The two words that configure a network tree.

#include <cstdint>

namespace twstatus {

/// How the tree finds its items.
enum TreeOption : std::uint16_t {
    /// Agent hosts, groups, networks and workstations come from the product's database, not from the network.
    kOptionDatabase = 0x0001,
    /// So do the drives and directories of a workstation known by its address.
    kOptionDatabaseDrives = 0x0004,
    /// An agent's lists are read before the agent is tested or logged in to.
    kOptionAgentLists = 0x0010,
    /// Only the servers that the workstation is logged in to, and only its own directory tree.
    kOptionLoggedInOnly = 0x0020,
    kOptionFiles = 0x0040,
    /// Only checked items load their children, and a flat list stays empty.
    kOptionCheckedOnly = 0x0080,
    /// This workstation is called "Local Drives".
    kOptionLocalDrivesText = 0x0100,
    /// This workstation stands at the top level, not under the networks.
    kOptionLocalRoot = 0x0200,
    kOptionDatabaseServers = 0x0400,
    /// No session is opened to a workstation, and no agent is tested or logged in to.
    kOptionNoSessions = 0x1000,
    kOptionClosedDSTrees = 0x2000,
    /// The SYS volume of a server older than NetWare 4 shows its bindery.
    kOptionBindery = 0x4000,
};

/// What the top level holds: one item for each category, or in a flat list their contents.
enum TreeCategory : std::uint16_t {
    kCategoryServers = 0x0001,
    kCategoryLocalMachine = 0x0002,
    kCategoryOther = 0x0004,
    kCategoryGroups = 0x0010,
    kCategoryAgentWorkstations = 0x0020,
    kCategoryNetworks = 0x0040,
    kCategoryFlatList = 0x0080,
    kCategoryAgentHosts = 0x0100,
    kCategoryDSTrees = 0x0200,
    /// This workstation lists its network drives too.
    kCategoryNetworkDrives = 0x0800,
    /// A flat list holds all file servers in place of the product's servers and the trees.
    kCategoryFileServers = 0x1000,
    kCategoryClosedDSTrees = 0x2000,
};

} // namespace twstatus
