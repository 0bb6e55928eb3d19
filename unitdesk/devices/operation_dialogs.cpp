#include "unitdesk/devices/operation_dialogs.h"

#include "unitdesk/devices/dialogs/drive_dialogs.h"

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
    if constexpr (std::is_constructible_v<Dialog, CDeviceNode*, DialogTemplate>)
        RunDialog<Dialog>(node, dialog);
    else
        RunDialog<Dialog>(node);
}

constexpr Opener kOpeners[] = {
    {DriveRetension, Open<CDriveMediumDlg>},
    {DriveEject, Open<CDriveMediumDlg>},
    {DriveClean, Open<CDriveSlotDlg>},
    {DriveCompression, Open<CDriveClassDlg>},
};

} // namespace

void OpenOperationDialog(DialogTemplate dialog, CDeviceNode* node)
{
    if (const auto* opener = std::ranges::find(kOpeners, dialog, &Opener::dialog); opener != std::end(kOpeners))
        opener->open(node, dialog);
}

void OpenChangerSlotDialog(CTSDoc&) {}

void OpenChangerConfiguration(CTSDoc&) {}

} // namespace unitdesk
