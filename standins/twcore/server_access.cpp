/*
 * Answers both questions from the network snap-in's own checks and keeps no state, so every call
 * reflects the present situation.
 */
#include "standins/twcore/server_access.h"

#include "twsnapin/network/servers/connection_walks.h"
#include "twsnapin/network/servers/engine_state.h"

namespace twcore {

bool TWISSERVERAVAILABLE(std::string_view server)
{
    return twnet::TWCheckServerAccess(server).Ok();
}

TreeAccess TWGETOBJECTKIND(std::string_view tree)
{
    return twnet::TWGetCurDSTree() == tree ? TreeAccess::Directory : TreeAccess::Bindery;
}

} // namespace twcore
