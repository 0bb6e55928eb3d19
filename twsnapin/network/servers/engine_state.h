#pragma once

// Whether the product's engine runs on a server: it does while it holds the semaphore "W60State" open there.

#include "twsnapin/network/types.h"

namespace twnet {

/// The running state, which counts the other way round than the semaphore.
enum class EngineState {
    Running = 0, ///< the value 2
    Paused = 1,  ///< the value 1, and any other but 0
};

// Both fail with kEngineNotRunning when no engine holds the semaphore, and with kNoEngineState when its value is 0.
nw::Result<EngineState> TWGetTarnwellStatus(nw::Connection connection);
nw::Code TWSetTarnwellStatus(nw::Connection connection, EngineState state);

/// Whether the workstation is logged in to the server and an engine is there, paused or not.
bool NWISTWSERVER(std::string_view server);
/// Whether the running state on the server could not be read because nothing could be written there, as on a full
/// disk. The connection then stands, and an engine may well be there.
bool IsEngineStateUnwritable(std::string_view server);

/// nw::kOk for a server whose engine and home directory can be reached, and for no server at all. Else kNoConnection,
/// kNoHomeDirectory, kHomeUnreachable or kEngineNotRunning, or nw::kInsufficientSpace where the engine's state could
/// not be read because nothing could be written.
nw::Code TWCheckServerAccess(MaybeText server);
/// As `TWCheckServerAccess`, and then kDirectoryConnectionWanted or kBinderyConnectionWanted when the login is not of
/// the kind that the product wants there. The note is only traced.
nw::Code TWIsValidServerConn(MaybeText server, MaybeText note = {});

} // namespace twnet
