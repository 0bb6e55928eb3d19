/*
 * Answers an injected percentage if there is one, else sets the entries of /proc/self/fd against
 * the descriptor limit.
 */
#include "platform/desktop/system_resources.h"

#include "platform/base/faults.h"

#include <filesystem>

#include <unistd.h>

namespace desktop {

int GetFreeSystemResources()
{
    if (const auto percent = base::InjectedFault("GetFreeSystemResources"))
        return *percent;
    std::error_code unreadable;
    // On an error the iterator equals the end, so nothing is counted and 100 comes out.
    const auto used = std::distance(std::filesystem::directory_iterator("/proc/self/fd", unreadable), {});
    const long allowed = sysconf(_SC_OPEN_MAX);
    return allowed > 0 ? static_cast<int>(100 - 100 * used / allowed) : 100;
}

} // namespace desktop
