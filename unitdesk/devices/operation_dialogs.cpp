#include "unitdesk/devices/operation_dialogs.h"

namespace unitdesk {

void OpenOperationDialog(DialogTemplate, CDeviceNode*) {}

} // namespace unitdesk
