#pragma once

// What the items of the network tree stand for.

#include "standins/resources/twres3/twres3.h"
#include "twstatus/controls/tree/tree_item.h"

namespace twstatus {

/// An item's `m_nType`. Siblings are ordered by it.
enum class TreeNodeKind : std::uint16_t {
    None = 0,
    OtherCategory = 1,
    LocalRoot = 2, ///< this workstation, at the top level
    AllDrives = 3,
    AgentHostCategory = 4,
    DSTreeCategory = 5,
    ServerCategory = 6,
    NetworkCategory = 7,
    GroupCategory = 8,
    AgentWorkstationCategory = 9,
    DSTree = 20,
    DSContainer = 21,
    DSLeaf = 22,
    Group = 24,
    AgentHost = 34,
    LocalMachine = 35, ///< this workstation, under the networks
    Server = 36,
    KnownWorkstation = 37,   ///< "network-node  name"
    NetworkWorkstation = 38, ///< "node  name", under its network
    NamedWorkstation = 39,
    DirectoryEntry = 40, ///< "member@group", as the window's server lists it
    AgentWorkstation = 41,
    Network = 47,
    Bindery = 49,
    Volume = 51,
    Drive = 52,
    Agent = 55, ///< from the list of all agents
    HostAgent = 56,
    Directory = 61,
    SystemFile = 70,
    File = 71,
};

using TreePicture = twres3::Bitmap;

// A workstation's address is "network-node", in hexadecimal digits.
inline constexpr std::size_t kNetworkLength = 8;
inline constexpr std::size_t kNodeLength = 12;
inline constexpr std::size_t kAddressLength = kNetworkLength + 1 + kNodeLength;
/// A letter and a colon.
inline constexpr std::size_t kDriveLength = 2;

inline constexpr const char* kBinderyText = "Bindery";

inline TreeNodeKind KindOf(const CTreeItem& item)
{
    return TreeNodeKind{item.m_nType};
}

std::string TextOf(const CTreeItem& item);
bool IsOneOf(TreeNodeKind kind, std::initializer_list<TreeNodeKind> kinds);
/// A file, a system file or the bindery.
bool IsFileLike(TreeNodeKind kind);

/// What a category holds; `None` for any other kind.
TreeNodeKind CategoryChildKind(TreeNodeKind category);

/// The order of siblings: by kind, then by text, in which a workstation's name counts before its address.
int CompareNodes(const CTreeItem& a, const CTreeItem& b);

/// What an item of the network tree is made from.
TreeFields NodeFields(TreeNodeKind kind, std::optional<TreePicture> picture, std::string text);

} // namespace twstatus
