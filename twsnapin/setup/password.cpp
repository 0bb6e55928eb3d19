#include "twsnapin/setup/password.h"

#include "platform/dos/profile.h"
#include "twsnapin/network/diagnostics.h"

namespace twnet {

std::optional<std::string> QueueServerPassword()
{
    std::string password = dos::Profile(kPasswordFile).GetString(kPasswordSection, kPasswordKey);
    if (!password.empty())
        return password;
    TracePrintf("%s is not set in %s\n", kPasswordKey, kPasswordFile);
    return std::nullopt;
}

} // namespace twnet
