#pragma once

#include "platform/ui/document.h"

namespace unitdesk {

class CDeviceNode;

/// What changed in a document: four times the item's number, plus the event's. "Changing" comes before a record is
/// rewritten and is always followed by "changed". Only media are ever removed one by one.
enum class ViewHint {
    AdapterAdded = 0,
    AdapterChanging = 1,
    AdapterChanged = 2,
    AdapterRemoved = 3,
    ChangerAdded = 4,
    ChangerChanging = 5,
    ChangerChanged = 6,
    ChangerRemoved = 7,
    DriveAdded = 8,
    DriveChanging = 9,
    DriveChanged = 10,
    DriveRemoved = 11,
    MediaAdded = 12,
    MediaChanging = 13,
    MediaChanged = 14,
    MediaRemoved = 15, ///< the node is hidden, and freed right afterwards
    SelectionChanged = 19,
    ServerChanged = 20, ///< all nodes are freed right afterwards
};

struct DocumentUpdate {
    ViewHint hint;
    CDeviceNode* node = nullptr;
};

using DocumentView = ui::View<DocumentUpdate>;

} // namespace unitdesk
