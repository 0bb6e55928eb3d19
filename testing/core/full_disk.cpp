/*
 * Lowers just the soft file size limit, so that the destructor may raise it again, and ignores
 * SIGXFSZ meanwhile.
 */
#include "testing/core/full_disk.h"

#include <csignal>

namespace twtest {

FullDisk::FullDisk(rlim_t bytes)
{
    ::getrlimit(RLIMIT_FSIZE, &before_);
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk()
{
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
}

} // namespace twtest
