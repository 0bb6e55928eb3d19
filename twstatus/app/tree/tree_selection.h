#pragma once

#include "twstatus/app/tree/node_kinds.h"

namespace twstatus {

/// Describes the item that was last selected or expanded, for the loaders and the owner. Before the tree is opened
/// along a path, its texts say which. A name that an item does not bear on stays as it was.
struct TreeSelection {
    /// Describes the item, and gives it and its ancestors the records that they lack.
    /// `server` is the window's own; in a tree with check boxes a workstation's path is its name.
    void Rebuild(CTreeItem& item, std::string_view server, bool checkBoxes);
    /// Walks up from the item for its context, attaching records on the way. Returns the context's kind.
    TreeNodeKind ResolveItemContext(CTreeItem& item, std::string_view server);
    void SetTopKind(const CTreeItem& item);

    /// Puts into `name`, and into the current server, the name to open a session with. `None` unless the item is a
    /// workstation. For this workstation the caller gives the name.
    TreeNodeKind GetTarget(std::string& name);

    /// Drops every reference to an item that is about to go.
    void Forget(const CTreeItem* item);

    TreeNodeKind kind{};
    /// Of the top-level item above it.
    TreeNodeKind topKind{};
    TreeNodeKind contextKind{};

    CTreeItem* resolvedItem = nullptr;
    /// The highest server, tree, host or workstation at or above it.
    CTreeItem* contextItem = nullptr;
    /// The highest volume, drive or agent at or above it.
    CTreeItem* agentItem = nullptr;

    std::string text;
    std::string currentPath;
    std::string relativePath;
    /// A server's, a host's or a workstation's name, or a network's number.
    std::string currentServer;
    /// A group, or the address or "member@group" of a workstation.
    std::string currentName;
    /// The last tree, container, object, volume, drive or agent.
    std::string objectName;
    /// Of the source that the current path lies on; filled only when an entry or a path is made from the record.
    std::string databaseDirectory;
};

/// This workstation's address, under which the product's database knows it.
std::string OwnWorkstationName();

} // namespace twstatus
