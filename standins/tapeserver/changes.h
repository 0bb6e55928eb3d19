#pragma once

// A format, an erase or a copy changes a medium in two files: its record in the server's media database, which
// commits at once, and the medium on the hardware in network.db, which commits with the request. A kill between the
// two would leave a record of a label that no medium has, or a labelled medium whose record is erased. So each such
// change is noted first in a file of its own, and network.db notes in the request's transaction that it was made.
// The next request to the server forgets the changes that were made; of the others, it makes those that the media
// database shows, and forgets the rest.

#include "standins/tapeserver/hardware.h"

namespace tapeserver {

/// Notes, before the media database changes, that the medium at the place is to become `after`, and answers the
/// change's number. Throws sql::Error.
std::int64_t NoteChange(const Hardware& hardware, Place place, const Medium& before, const Medium& after);
/// Notes in network.db, in the request's transaction, that the change is on the hardware. Throws sql::Error.
void NoteMade(std::int64_t change);

/// Finishes or forgets the changes noted on the server, as above. To be called at the start of a request's
/// transaction, so that no other request is between the two files. What it cannot read or forget in its own file
/// stays noted for the next. Throws sql::Error when network.db or the media database fails, since the transaction
/// may then be gone.
void FinishChanges(Hardware& hardware);

} // namespace tapeserver
