#include "standins/twcore/server_access.h"

#include "twsnapin/network/servers/engine_state.h"

namespace twcore {

bool TWISSERVERAVAILABLE(std::string_view server)
{
    return twnet::TWCheckServerAccess(server).Ok();
}

} // namespace twcore
