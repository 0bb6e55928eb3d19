#pragma once

#include "platform/base/files.h"
#include "platform/netware/connections.h"

namespace nw {

struct SemaphoreState {
    int value = 0;
    /// All who hold the semaphore open, the caller included.
    int openCount = 0;
};

/// One opening of a named counter on a file server, which lasts as long as anybody holds it open.
/// Fault names: "OpenSemaphore", "ExamineSemaphore", "SignalSemaphore", "WaitOnSemaphore", "CloseSemaphore".
class Semaphore {
public:
    /// The initial value counts only when nobody holds the semaphore yet.
    static Result<Semaphore> Open(Connection connection, std::string_view name, int initialValue = 0);

    Semaphore(Semaphore&& other) noexcept;
    ~Semaphore();

    /// The open count at the time of opening.
    int OpenCount() const { return openCount_; }
    Result<SemaphoreState> Examine() const;
    /// Raises the value by one.
    Code Signal();
    /// Lowers the value by one without waiting; kTimedOut when it is not above zero.
    Code Wait();
    Code Close();

private:
    Semaphore(std::int64_t holder, int openCount);

    base::HostPath site_;
    std::int64_t holder_;
    int openCount_;
};

} // namespace nw
