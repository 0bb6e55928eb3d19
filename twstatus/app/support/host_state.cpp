/*
 * Asks for the product's status over the host's connection and singles out kInsufficientSpace from
 * the other results.
 */
#include "twstatus/app/support/host_state.h"

#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/servers/engine_state.h"

namespace twstatus {

bool IsHostStateUnwritable(std::string_view host)
{
    return twnet::TWGetTarnwellStatus(twnet::NWGETSERVERCONNID(host)).Error() == nw::kInsufficientSpace;
}

} // namespace twstatus
