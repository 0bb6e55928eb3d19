#pragma once

#include <sys/resource.h>

namespace twtest {

/// While it lives, no file of this process can grow beyond `bytes`, as on a disk that is full: a write past that
/// fails instead of ending the process.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};

} // namespace twtest
