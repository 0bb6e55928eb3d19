#pragma once

// The files that a program makes on the workstation for its own use and removes when it is done with them, such as
// temporary files. Each is noted in the site with the run of the program that made it (platform/base/process_mark.h),
// so that what a killed program leaves can be told from every other file and removed when the program starts again.

#include "platform/base/files.h"

namespace dos {

/// Notes a file that this process has just made. A note that cannot be kept, as on a full disk, leaves the file
/// unnoted: it is then removed only by this run.
void NoteOwnFile(const base::HostPath& file);
/// After this process has removed the file, or handed it on.
void ForgetOwnFile(const base::HostPath& file);

/// Removes the noted files of programs that have ended without removing them, as long as each is still the file that
/// was made, and forgets their notes. No other file is touched.
void RemoveFilesLeftBehind();

} // namespace dos
