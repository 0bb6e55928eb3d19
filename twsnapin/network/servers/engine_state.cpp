#include "twsnapin/network/servers/engine_state.h"

#include "platform/dos/files.h"
#include "platform/netware/semaphores.h"
#include "twsnapin/network/connection/connection_info.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/diagnostics.h"
#include "twsnapin/network/product/home_directory.h"

namespace twnet {
namespace {

constexpr std::string_view kSemaphoreName = "W60State";
constexpr int kNoStateValue = 0;
constexpr int kPausedValue = 1;
constexpr int kRunningValue = 2;

/// This station's own opening counts as one.
bool IsHeldByEngine(const nw::Semaphore& semaphore)
{
    return semaphore.OpenCount() > 1;
}

} // namespace

nw::Result<EngineState> TWGetTarnwellStatus(nw::Connection connection)
{
    const auto semaphore = nw::Semaphore::Open(connection, kSemaphoreName);
    if (Failed(semaphore, "TWGetTarnwellStatus : NWOpenSemaphore failed %x\n"))
        return semaphore.Error();
    if (!IsHeldByEngine(*semaphore)) {
        TracePrintf("TWGetTarnwellStatus : uiSemOpenCount <=1\n");
        return kEngineNotRunning;
    }
    const auto state = semaphore->Examine();
    if (Failed(state, "TWGetTarnwellStatus : NWExamineSemaphore failed %x\n"))
        return state.Error();
    if (state->value == kNoStateValue) {
        TracePrintf("TWGetTarnwellStatus : uiSemValue <=0 \n");
        return kNoEngineState;
    }
    return state->value == kRunningValue ? EngineState::Running : EngineState::Paused;
}

nw::Code TWSetTarnwellStatus(nw::Connection connection, EngineState wanted)
{
    const std::string server = nw::GetFileServerName(connection).ValueOr("");
    auto semaphore = nw::Semaphore::Open(connection, kSemaphoreName);
    if (Failed(semaphore, "TWSetTarnwellStatus : NWOpenSemaphore failed %x,ServerName %s\n", server))
        return semaphore.Error();
    if (!IsHeldByEngine(*semaphore)) {
        TracePrintf("TWSetTarnwellStatus : uiSemOpenCount <=1,Server %s\n", server);
        return kEngineNotRunning;
    }
    const auto state = semaphore->Examine();
    if (Failed(state, "TWSetTarnwellStatus : NWExamineSemaphore failed %x Server %s\n", server))
        return state.Error();
    if (state->value == kNoStateValue) {
        TracePrintf("TWSetTarnwellStatus : NWCloseSemaphore error condition. Server %s\n", server);
        return kNoEngineState;
    }
    if (state->value == kPausedValue && wanted == EngineState::Running)
        return Traced(semaphore->Signal(), "TWSetTarnwellStatus : NWSignalSemaphore failed %x Server %s\n", server);
    if (state->value == kRunningValue && wanted == EngineState::Paused)
        return Traced(semaphore->Wait(), "TWSetTarnwellStatus : NWWaitOnSemaphore failed %x Server %s\n", server);
    return nw::kOk;
}

bool NWISTWSERVER(std::string_view server)
{
    return NWSERVERLOGGEDINBYNAME(server) && TWGetTarnwellStatus(NWGETSERVERCONNID(server));
}

bool IsEngineStateUnwritable(std::string_view server)
{
    return TWGetTarnwellStatus(NWGETSERVERCONNID(server)).Error() == nw::kInsufficientSpace;
}

nw::Code TWCheckServerAccess(MaybeText server)
{
    if (!server)
        return nw::kOk;
    const auto refuse = [&](nw::Code code, std::string_view trace) {
        TracePrintf(trace, *server);
        return code;
    };
    const nw::Connection connection = NWGETSERVERCONNID(*server);
    if (connection == 0)
        return refuse(kNoConnection, "TWCheckServerAccess :NWGetConnectionID failed ,Server %s\n");
    const auto home = TWGetHomeDirectory(*server);
    if (!home)
        return refuse(kNoHomeDirectory, "TWCheckServerAccess :TWGetHomeDirectory failed ,Server %s\n");
    if (!dos::Exists(*home))
        return refuse(kHomeUnreachable, "TWCheckServerAccess :access failed ,Server %s\n");
    // Where nothing can be written the state cannot be read, which says nothing of the engine.
    if (const auto state = TWGetTarnwellStatus(connection); !state)
        return refuse(state.Error() == nw::kInsufficientSpace ? state.Error() : kEngineNotRunning,
                      "TWCheckServerAccess :TWGetTarnwellStatus failed ,Server %s\n");
    return nw::kOk;
}

nw::Code TWIsValidServerConn(MaybeText server, MaybeText note)
{
    const nw::Code access = TWCheckServerAccess(server);
    if (Failed(access, "TWIsValidServerConn :TWCheckServerAccess Failed.%x\n"))
        return access;
    const auto wanted = TWGetNWConnInfo(server);
    if (Failed(wanted, "TWIsValidServerConn :TWGetNWConnInfo Failed.%x\n"))
        return wanted.Error();
    TracePrintf("TWIsValidServerConn :Server Connection Type is %d %s,%s \n", wanted->type, *server,
                note.value_or(wanted->user));
    if (wanted->type == ConnectionType::Bindery)
        return nw::kOk;

    const auto status = nw::GetConnectionStatus(wanted->connection);
    if (Failed(status, "TWIsValidServerConn :NWGetConnectionStatus failed %x\n"))
        return status.Error();
    const bool wantsDirectory = wanted->type == ConnectionType::Directory;
    if (status->Has(nw::kDirectoryConnection) == wantsDirectory)
        return nw::kOk;
    TracePrintf(wantsDirectory ? "TWIsValidServerConn :Server Connection Type is invalid. Do DS connection \n"
                               : "TWIsValidServerConn :Server Connection Type is invalid. Do Bindery connection \n");
    return wantsDirectory ? kDirectoryConnectionWanted : kBinderyConnectionWanted;
}

} // namespace twnet
