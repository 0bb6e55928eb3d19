#pragma once

#include "platform/ui/menu.h"
#include "unitdesk/devices/device_node.h"

namespace unitdesk {

/// The commands that the node's kind offers for it now. The operator's rights are for the server window to apply.
ui::MenuItems ContextMenuOf(const CDeviceNode& node);

} // namespace unitdesk
