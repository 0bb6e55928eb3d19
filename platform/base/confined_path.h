#pragma once

// The one way from a DOS-style path to a file of the site: case-blind, and never out of its drive or volume.

#include "platform/base/files.h"

#include <span>
#include <vector>

namespace base {

/// The levels of a path below its root, in upper case.
using PathLevels = std::vector<std::string>;

/// Follows a path, separated by "\" or "/", from `start`, or from the root when it begins with a separator.
/// Empty when ".." climbs above the root or a level holds a character that no name may have.
std::optional<PathLevels> FollowPath(PathLevels start, std::string_view path);

/// "A\B\C"; empty for the root.
std::string JoinLevels(std::span<const std::string> levels);

/// Where the levels lie below the root. Those that exist get their spelling on disk, the others stay as they are.
/// Empty when a link leads out of the root, or nowhere.
std::optional<HostPath> LocateBelow(const HostPath& root, std::span<const std::string> levels);

/// Whether a name that a directory listing gives is one name and no path: not "." or "..", and without a separator or
/// a drive or volume colon. Any other is skipped, so that no listed name can steer where a path leads.
bool IsOneName(std::string_view name);

/// The name of a file on this machine as a DOS program sees it.
std::string DosName(const HostPath& file);

/// Whether the text fits the pattern, in which "*" stands for any run and "?" for one character. Case is ignored.
bool MatchesWildcard(std::string_view pattern, std::string_view text);

} // namespace base
