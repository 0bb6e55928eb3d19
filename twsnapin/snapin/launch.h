#pragma once

// Starting the manager programs that NWADMIN.INI names, by a path on a drive or by a UNC path.

#include <cstdint>
#include <string>

namespace twsnapin {

inline constexpr int kManagerCount = 10;

/// The command line of the manager with that number, from 1; empty when there is none.
std::string ManagerCommand(int number);

/// Starts the manager from its own directory, for a UNC path on a drive that is mapped meanwhile. Gives the answer
/// to the box that says why it was not tried, or else 0 when all is again as it was. Events are dispatched while it
/// waits, so it may be entered again.
std::int16_t LaunchTWCommonProc(int number);

} // namespace twsnapin
