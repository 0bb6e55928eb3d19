#pragma once

#include "platform/base/files.h"

namespace base {

/// Holds a directory against the other programs that lock it too, while it lives. A file that each write replaces
/// cannot be held itself, but its directory can. A directory that cannot be opened is not held.
class DirectoryLock {
public:
    explicit DirectoryLock(const HostPath& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int descriptor_;
};

} // namespace base
