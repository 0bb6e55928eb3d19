/*
 * Keeps the difference in seconds between a server's clock and the workstation's and adds it to
 * local time, asking again after ten seconds or for another server.
 */
#include "twstatus/app/server_clock.h"

#include "twsnapin/network/connection/connections.h"

namespace twstatus {
namespace {

constexpr base::Milliseconds kRefreshInterval{10'000};

} // namespace

std::optional<QDateTime> ServerClock::Now(const std::string& server)
{
    if (server != server_ || base::Ticks() >= nextRefresh_) {
        const auto time = nw::GetFileServerDateAndTime(twnet::NWGETSERVERCONNID(server));
        // Nothing is stored on failure, so the refresh stays due and the next call asks again.
        if (!time)
            return std::nullopt;
        secondsAhead_ = time->toSecsSinceEpoch() - base::Now().toSecsSinceEpoch();
        server_ = server;
        nextRefresh_ = base::Ticks() + kRefreshInterval;
    }
    return base::Now().addSecs(secondsAhead_);
}

} // namespace twstatus
