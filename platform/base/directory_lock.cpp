/*
 * Holds an exclusive flock on a directory's descriptor until the descriptor is closed.
 */
#include "platform/base/directory_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace base {

DirectoryLock::DirectoryLock(const HostPath& directory)
    : descriptor_(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    // A signal can interrupt the wait for the lock, so EINTR tries again.
    while (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

DirectoryLock::~DirectoryLock()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

} // namespace base
