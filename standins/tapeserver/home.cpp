/*
 * Resolves a path below the home directory that a server's own file names, and turns a missing
 * home, a missing file or a refusal into an empty result.
 */
#include "standins/tapeserver/home.h"

#include "platform/netware/console.h"
#include "platform/netware/network_database.h"

namespace tapeserver {

std::optional<base::HostPath> FindInHome(std::string_view server, std::string_view path)
{
    try {
        std::string home = base::LoadFile(nw::console::Locate(server, "SYS:PUBLIC\\DECKHUB.HOM")).value_or("").c_str();
        // Drops a leading server name, so "SRV/SYS:APP" becomes "SYS:APP"; a slash after the colon
        // stays.
        if (const auto slash = home.find('/'); slash < home.find(':'))
            home.erase(0, slash + 1);
        if (home.empty())
            return std::nullopt;
        const base::HostPath file = nw::console::Locate(server, home + '\\' + std::string(path));
        std::error_code error;
        return std::filesystem::exists(file, error) ? std::optional(file) : std::nullopt;
    } catch (const nw::Refusal&) {
        return std::nullopt;
    }
}

} // namespace tapeserver
