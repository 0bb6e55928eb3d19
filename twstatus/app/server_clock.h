#pragma once

#include "platform/base/clock.h"

namespace twstatus {

/// A server's date and time. The server is asked only now and then; in between its time advances with the
/// workstation's.
class ServerClock {
public:
    /// Empty when the server does not answer; the next call asks it again.
    std::optional<QDateTime> Now(const std::string& server);

private:
    std::string server_;
    qint64 secondsAhead_ = 0;
    base::Milliseconds nextRefresh_ = base::Ticks();
};

} // namespace twstatus
