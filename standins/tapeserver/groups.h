#pragma once

#include "standins/tapeserver/hardware.h"

namespace tapeserver {

/// Gives every device the group that DECKHUB.CFG names for it, and the others none. A changer's drives are in its
/// group.
/// Notes in network.db which file it read. Refuses with a configuration error when there is no file or it cannot be
/// read as groups.
void ReadConfiguration(Hardware& hardware);

/// Reads DECKHUB.CFG as above when it is no longer the file that the server last read, as when the program that
/// rewrote it was killed before it could tell the server; a file that cannot be read as groups changes nothing. To be
/// called at the start of a request's transaction, so that the groups and the note of their file commit together.
void FollowConfiguration(Hardware& hardware);

} // namespace tapeserver
