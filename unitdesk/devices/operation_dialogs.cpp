/*
 * Maps each dialog template to a function that runs the matching dialog class for a device node.
 * OpenOperationDialog searches the table and calls the entry it finds, so a further template needs
 * a row there. The two dialogs about a whole server take the document instead and bypass the
 * table.
 */
#include "unitdesk/devices/operation_dialogs.h"

#include "unitdesk/devices/dialogs/changer_config_dialog.h"
#include "unitdesk/devices/dialogs/changer_slot_dialog.h"
#include "unitdesk/devices/dialogs/drive_dialogs.h"
#include "unitdesk/devices/dialogs/info_sheets.h"
#include "unitdesk/devices/dialogs/media_mode_dialog.h"
#include "unitdesk/devices/dialogs/media_pair_dialog.h"
#include "unitdesk/devices/dialogs/slot_list_dialogs.h"

namespace unitdesk {
namespace {

using enum DialogTemplate;

struct Opener {
    DialogTemplate dialog;
    void (*open)(CDeviceNode* node, DialogTemplate dialog);
};

/// A class that serves several templates is told which.
template <class Dialog>
void Open(CDeviceNode* node, [[maybe_unused]] DialogTemplate dialog)
{
    // The constructors that the class offers decide this at compile time; a class that takes only
    // the node never sees the template.
    if constexpr (std::is_constructible_v<Dialog, CDeviceNode*, DialogTemplate>)
        RunDialog<Dialog>(node, dialog);
    else
        RunDialog<Dialog>(node);
}

// One class may stand in several rows, as CSlotRangeDlg does for mounting and dismounting. The
// information sheet needs a real node, since its function dereferences it.
constexpr Opener kOpeners[] = {
    {ChangerFormat, Open<CNewMediaListDlg>},
    {ChangerAssign, Open<CNewMediaListDlg>},
    {ChangerErase, Open<CMediaModeListDlg>},
    {ChangerImport, Open<CChangerFreeSlotDlg>},
    {ChangerExport, Open<CChangerMediumDlg>},
    {ChangerLoad, Open<CChangerMediumDlg>},
    {ChangerUnload, Open<CChangerMediumDlg>},
    {ChangerClean, Open<CChangerDriveSlotDlg>},
    {ChangerMount, Open<CSlotRangeDlg>},
    {ChangerDismount, Open<CSlotRangeDlg>},

    {DriveFormat, Open<CNewMediaDlg>},
    {DriveErase, Open<CMediaModeDlg>},
    {DriveRetension, Open<CDriveMediumDlg>},
    {DriveEject, Open<CDriveMediumDlg>},
    {DriveClean, Open<CDriveSlotDlg>},
    {DriveCompression, Open<CDriveClassDlg>},

    {MediaFormat, Open<CNewMediaDlg>},
    {MediaErase, Open<CMediaModeDlg>},
    {MediaAssign, Open<CPoolNamedMediaDlg>},
    {MediaRetension, Open<CMediaInDriveDlg>},
    {MediaEject, Open<CMediaInDriveDlg>},
    {MediaExport, Open<CMediaInSlotDlg>},
    {MediaLoad, Open<CMediaInSlotDlg>},
    {MediaCopy, Open<CMediaPairDlg>},
    {MediaCompare, Open<CMediaPairDlg>},

    {InfoSheet, [](CDeviceNode* node, DialogTemplate) { RunInfoSheet(*node); }},
};

} // namespace

void OpenOperationDialog(DialogTemplate dialog, CDeviceNode* node)
{
    // A template without a row opens nothing and reports nothing.
    if (const auto* opener = std::ranges::find(kOpeners, dialog, &Opener::dialog); opener != std::end(kOpeners))
        opener->open(node, dialog);
}

void OpenChangerSlotDialog(CTSDoc& document)
{
    RunDialog<CChangerSlotDlg>(document);
}

void OpenChangerConfiguration(CTSDoc& document)
{
    RunDialog<CChangerConfigDlg>(document);
}

} // namespace unitdesk
