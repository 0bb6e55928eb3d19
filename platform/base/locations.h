#pragma once

#include "platform/base/files.h"

#include <vector>

namespace base {

/// The directory that holds the whole simulated network: $TARNWELL_SITE, or else $XDG_DATA_HOME/tarnwell/site.
HostPath SiteDirectory();

/// The user's private directory for what lasts only while the machine runs, such as the sites' sockets; empty when
/// none can be had. One that cannot be made for want of room is noted as unwritten (platform/base/unwritten.h).
HostPath RuntimeDirectory();
/// Where it may be, in the order in which they are tried: tarnwell-UID in $XDG_RUNTIME_DIR, then in /tmp.
std::vector<HostPath> RuntimeDirectoryChoices();
/// Whether it was empty the last time because there was no room to make it.
bool RuntimeDirectoryLacksRoom();

/// The suite's own directories, wherever it was built or installed.
HostPath ProgramDirectory();
HostPath LibraryDirectory();
HostPath DataDirectory();

/// The suite's library or program with that name ("UDRES.DLL", "halcue.exe"): case, extension and any DOS
/// directory before the name do not count. Nothing is ever looked for outside the suite's own directories.
std::optional<HostPath> FindLibrary(std::string_view name);
std::optional<HostPath> FindProgram(std::string_view name);

} // namespace base
