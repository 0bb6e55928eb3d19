#pragma once

#include "standins/tapeserver/hardware.h"

namespace tapeserver {

/// Gives every device the group that DECKHUB.CFG names for it, and the others none. A changer's drives are in its
/// group.
void ReadConfiguration(Hardware& hardware);

} // namespace tapeserver
