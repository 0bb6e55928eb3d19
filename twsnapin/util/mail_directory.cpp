#include "twsnapin/util/mail_directory.h"

#include "platform/base/format.h"
#include "platform/netware/volumes.h"
#include "twsnapin/util/product_ini.h"

namespace twnet {

std::optional<std::string> NWGETNETWORKMAILDIRECTORY(std::string_view server)
{
    const auto connection = nw::GetConnectionID(server);
    if (!connection || nw::GetConnectionNumber(*connection).ValueOr(0) == 0)
        return std::nullopt;
    const nw::ObjectId user = nw::GetConnectionStatus(*connection).ValueOr({}).userId;
    const auto volumes = nw::GetVolumeNames(*connection).ValueOr({});
    if (user == 0 || volumes.empty())
        return std::nullopt;
    return base::Format("%s/%s:MAIL\\%lx", server, volumes.front(), user);
}

std::optional<std::string> NWGETMAILDIRECTORY(std::string_view server)
{
    return NWISLOCALSTRING(server) ? LocalMailDirectory() : NWGETNETWORKMAILDIRECTORY(server);
}

} // namespace twnet
