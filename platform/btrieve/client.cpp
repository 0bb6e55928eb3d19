/*
 * Holds two process-wide values that files consult: whether the client may be used, and a run
 * number that a successful stop raises.
 */
#include "platform/btrieve/client.h"

#include "platform/base/faults.h"

namespace btrieve {
namespace {

bool available = true;
unsigned run = 0;

} // namespace

Status StartClient()
{
    const auto fault = base::InjectedFault("BtrieveStart");
    available = !fault;
    return fault ? Status(*fault) : Status::Ok;
}

Status StopClient()
{
    // A fault returns before the run changes, so open files keep their run.
    if (const auto fault = base::InjectedFault("BtrieveStop"))
        return Status(*fault);
    available = true;
    ++run;
    return Status::Ok;
}

bool IsClientAvailable()
{
    return available;
}

unsigned ClientRun()
{
    return run;
}

} // namespace btrieve
