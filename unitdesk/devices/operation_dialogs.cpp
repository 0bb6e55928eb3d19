#include "unitdesk/devices/operation_dialogs.h"

namespace unitdesk {

void OpenOperationDialog(DialogTemplate, CDeviceNode*) {}

void OpenChangerSlotDialog(CTSDoc&) {}

void OpenChangerConfiguration(CTSDoc&) {}

} // namespace unitdesk
