#pragma once

// What a network tree tells and asks its owner.

#include "twstatus/controls/tree/tree_item.h"

namespace twstatus {

/// The item, still in its old state, is about to be checked or unchecked. False, or no handler, refuses.
using WM_TREECHECKING = TreeHook<0x52F, bool>;

/// Sent twice: when the change has been granted, and when the item has its new state.
struct WM_TREECHECKED : ui::Message<0x530> {
    CTreeItem* item;
};

/// The item is about to go. True takes its data over.
struct WM_TREEKEEPDATA : ui::Message<0x531, bool> {
    CTreeItem* item;
};

/// The item cannot be opened without a login. For an agent, the owner fills in the credentials of the item's request
/// block. False ends the expansion.
using WM_TREELOGIN = TreeHook<1325, bool>;
using WM_TREELOGGEDIN = TreeHook<1335>;

/// A session to a workstation was not opened.
struct WM_TREESESSIONERROR : ui::Message<1330> {
    int error;
};

/// The same, when it was to list the drives of a named workstation.
struct WM_TREEDRIVESERROR : ui::Message<1336> {
    int error;
};

/// A directory was not listed to its end, since the tree holds as many items as "Limit" allows.
struct WM_TREELIMIT : ui::Message<1334> {};

} // namespace twstatus
