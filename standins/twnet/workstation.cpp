#include "standins/twnet/workstation.h"

#include "platform/base/faults.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/servers/advertisements.h"

namespace twnet {
namespace {

constexpr RequesterVersion kClient{.found = true, .majorVersion = 1, .minorVersion = 21};
/// Clients of this major version are the first that a NetWare 4 server accepts.
constexpr int kFirstDirectoryClient = 1;

} // namespace

bool NWSETCURRENTSERVER(std::string_view server)
{
    const nw::Connection connection = NWGETSERVERCONNID(server);
    return connection != 0 && nw::SetCurrentConnection(connection).Ok();
}

RequesterVersion TWGETREQUESTERVERSION()
{
    return nw::CallsInit().Ok() ? kClient : RequesterVersion{};
}

bool TWCHECKSERVERVERSION(std::string_view server, const RequesterVersion& requester)
{
    if (base::InjectedFault("TWCHECKSERVERVERSION"))
        return false;
    return !NWISSERVER40(server) || requester.majorVersion >= kFirstDirectoryClient;
}

std::string TWGETDEFAULTNAME()
{
    return nw::GetFileServerName(NWGETCONNID()).ValueOr({});
}

bool TWMATCHSERVERNAME(std::string_view defaultName, std::string_view server)
{
    return ContainsServer(AdvertisedNames(NWGETSERVERCONNID(defaultName), Advertiser::FileServer), server);
}

} // namespace twnet
