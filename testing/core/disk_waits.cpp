#include "testing/core/disk_waits.h"

#include <atomic>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<int> waits;

} // namespace

// These take the place of the C library's for the whole test program, SQLite's calls included.
extern "C" int fsync(int file)
{
    ++waits;
    return static_cast<int>(::syscall(SYS_fsync, file));
}

extern "C" int fdatasync(int file)
{
    ++waits;
    return static_cast<int>(::syscall(SYS_fdatasync, file));
}

namespace twtest {

DiskWaits::DiskWaits() : before_(waits) {}

int DiskWaits::Count() const
{
    return waits - before_;
}

} // namespace twtest
