#pragma once

// What an item's place in the network tree says: its paths, and its ancestors.

#include "twstatus/app/tree/node_kinds.h"

namespace twstatus {

/// Whether a file, or a leaf object of a directory tree, is part of its own path.
enum class Leaves { Without, With };

/// "SRV/SYS:\DIR\A.TXT", "C:\DIR" or "\\HOST\AGENT\DIR"; "/usr/bin" under an agent workstation and "Disk::Folder" under
/// a named one, neither of which is part of the path.
std::string BuildItemPath(const CTreeItem& item, Leaves files = Leaves::Without);
/// "\DIR\SUB\A.TXT"
std::string BuildRelativeDirPath(const CTreeItem& item, Leaves files = Leaves::Without);
/// "SMITH.SALES.ACME"
std::string BuildDSName(const CTreeItem& item, Leaves leaves = Leaves::Without);
/// The texts of at most 51 levels, top first, between backslashes.
std::string BuildAncestorPath(const CTreeItem& item);

// These give null when there is none.
/// The item itself counts.
CTreeItem* FindAncestorOfKind(CTreeItem& item, TreeNodeKind kind);
/// The item or the nearest of 50 ancestors that is checked, wholly or partly.
CTreeItem* FindSelectedAncestor(CTreeItem& item);
/// The volume or drive above the item. A top-level item can be its own.
CTreeItem* FindVolumeAncestor(CTreeItem& item);

/// Whether the item is of that kind and has that text. A workstation under a network goes by its node address.
bool IsItemNamed(const CTreeItem& item, std::string_view text, TreeNodeKind kind);

} // namespace twstatus
