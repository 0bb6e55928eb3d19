#pragma once

// The one way from a device command to its dialog.

#include "unitdesk/devices/device_node.h"

namespace unitdesk {

enum class DialogTemplate {
    ChangerFormat = 185,
    ChangerErase = 186,
    ChangerAssign = 428,
    ChangerImport = 6107,
    ChangerExport = 6109,
    ChangerLoad = 6111,
    ChangerUnload = 6113,
    ChangerClean = 6116,
    ChangerMount = 6118,
    ChangerDismount = 6121,

    DriveFormat = 190,
    DriveErase = 191,
    DriveRetension = 6149,
    DriveEject = 6151,
    DriveClean = 6153,
    DriveCompression = 6154,

    MediaFormat = 182,
    MediaErase = 183,
    MediaAssign = 426,
    MediaRetension = 6079,
    MediaExport = 6080,
    MediaLoad = 6086,
    MediaEject = 6092,
    MediaCopy = 6155,
    MediaCompare = 6158,

    /// The node's kind says which of the four sheets.
    InfoSheet = 202,
};

/// Runs the dialog for the node through `RunDialog`, which reports a failure. Only an information sheet is sure to
/// get a node. A dialog opened here sends its own request: it is part of no batch and has no default expiry.
void OpenOperationDialog(DialogTemplate dialog, CDeviceNode* node);

// These two are about a whole server, and run through `RunDialog` as well.
/// Template 6085: an import into a changer that the operator picks.
void OpenChangerSlotDialog(CTSDoc& document);
void OpenChangerConfiguration(CTSDoc& document);

} // namespace unitdesk
