/*
 * Keeps a list of failures asked for by call name, which FailNext adds to and InjectedFault uses
 * up.
 */
#include "platform/base/faults.h"

#include <algorithm>
#include <string>
#include <vector>

namespace base {
namespace {

struct Fault {
    std::string call;
    int code;
    int skip;
};

std::vector<Fault> pending;

} // namespace

void FailNext(std::string_view call, int code, int skip)
{
    pending.push_back({std::string(call), code, skip});
}

bool HasPendingFaults()
{
    return !pending.empty();
}

void ClearFaults()
{
    pending.clear();
}

std::optional<int> InjectedFault(std::string_view call)
{
    const auto fault = std::ranges::find(pending, call, &Fault::call);
    // With `skip` 2, two calls pass and the third fails; a later entry for the same call waits its
    // turn.
    if (fault == pending.end() || fault->skip-- > 0)
        return std::nullopt;
    const int code = fault->code;
    pending.erase(fault);
    return code;
}

} // namespace base
