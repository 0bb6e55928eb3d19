#pragma once

// The entries of an organisation, before they have disks.

#include "twstatus/app/tree/node_record.h"

namespace twstatus {

/// Values of an entry's `subtype`.
enum EntrySubtype : std::uint16_t {
    kSubtypePc = 1,
    kSubtypeBindery = 3,
    kSubtypeDirectory = 4,
    kSubtypeAgent = 6,
    kSubtypeNamed = 7,
};

/// The one disk of an agent workstation that has no drives.
inline constexpr std::string_view kRootDisk = "/";

/// Whether an item of that kind is a server, tree, host or workstation, and so can be an entry.
bool IsSource(TreeNodeKind kind);

/// A copy with option blocks of its own, and without disks.
TreeNodeRecord CopyOrgEntry(const TreeNodeRecord& record);

/// Gives the record the kind, subtype and flags of a source of that kind. `server` is the window's own.
TreeNodeRecord AsEntry(TreeNodeRecord record, TreeNodeKind source, std::string_view server);

/// The entry of a source item, which gets the record that it may still lack.
TreeNodeRecord EntryOf(CTreeItem& source, std::string_view server);

} // namespace twstatus
