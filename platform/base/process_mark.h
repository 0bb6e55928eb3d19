#pragma once

// What names one run of a program on this machine, so that what it made for itself can be known as left behind once
// it has ended. A process id alone is not enough: ids come back, and a restart of the machine starts them again.

#include <string>
#include <string_view>

namespace base {

/// This start of the machine.
const std::string& BootId();

/// Whether a process of that id is there on this machine, also one that this user may not signal.
bool ProcessExists(int id);

/// This process's mark: the start of the machine, its id and the moment it started.
std::string OwnProcessMark();

/// Whether the process that the mark names has provably ended: it is gone, or another process has its id, or it ran
/// before the machine last started. A mark that cannot be read is taken as running.
bool HasEnded(std::string_view mark);

} // namespace base
