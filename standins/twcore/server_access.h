#pragma once

#include <string_view>

namespace twcore {

/// Whether the server's engine and home directory can be reached.
bool TWISSERVERAVAILABLE(std::string_view server);

enum class TreeAccess { Bindery = 1, Directory = 2 };

/// How the workstation reaches the servers of a directory tree: only its current tree through the directory.
TreeAccess TWGETOBJECTKIND(std::string_view tree);

} // namespace twcore
