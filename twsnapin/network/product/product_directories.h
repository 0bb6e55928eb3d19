#pragma once

// The product's home and database directories on a server, in server form.

#include "twsnapin/network/types.h"

namespace twnet {

std::optional<std::string> NWGETTWHOMEDIRECTORYBYSERVER(std::string_view server);
std::optional<std::string> NWGETTWHOMEDIRECTORYBYCONNID(nw::Connection connection);

/// The home followed by "\DATABASE". Without a home that is the whole answer.
std::string DatabaseDirectory(const std::optional<std::string>& home);
std::string NWGETTWDATABASEDIRECTORYBYSERVER(std::string_view server);
std::string NWGETTWDATABASEDIRECTORYBYCONNID(nw::Connection connection);

} // namespace twnet
