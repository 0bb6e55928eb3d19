#include "twsnapin/network/product/product_directories.h"

#include "platform/base/format.h"
#include "twsnapin/network/product/home_directory.h"

namespace twnet {

std::optional<std::string> NWGETTWHOMEDIRECTORYBYSERVER(std::string_view server)
{
    return TWGetHomeDirectory(server);
}

std::optional<std::string> NWGETTWHOMEDIRECTORYBYCONNID(nw::Connection connection)
{
    const auto server = nw::GetFileServerName(connection);
    return server ? TWGetHomeDirectory(*server) : std::nullopt;
}

std::string DatabaseDirectory(const std::optional<std::string>& home)
{
    return base::Format("%s\\DATABASE", home.value_or(""));
}

std::string NWGETTWDATABASEDIRECTORYBYSERVER(std::string_view server)
{
    return DatabaseDirectory(NWGETTWHOMEDIRECTORYBYSERVER(server));
}

std::string NWGETTWDATABASEDIRECTORYBYCONNID(nw::Connection connection)
{
    return DatabaseDirectory(NWGETTWHOMEDIRECTORYBYCONNID(connection));
}

} // namespace twnet
