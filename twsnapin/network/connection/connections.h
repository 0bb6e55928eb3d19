#pragma once

// Small questions about the workstation's connections. A connection that does not exist is 0, and whatever cannot be
// read counts as "no".

#include "twsnapin/network/types.h"
#include "twsnapin/util/module.h"

namespace twnet {

/// The major version of NetWare that brought the directory.
inline constexpr int kDirectoryVersion = 4;

/// The default connection.
nw::Connection NWGETCONNID();
nw::Connection NWGETSERVERCONNID(std::string_view server);
/// The server's connection, or without a server the default one.
nw::Connection ConnectionOrDefault(MaybeText server);

/// 0 when it cannot be read.
int MajorVersion(nw::Connection connection);
bool NWISSERVER40(std::string_view server);
bool NWISWIN9X(SystemVersion windows = kWindowsVersion);

/// Whether the server knows this station by a number under which somebody is logged in.
bool NWGETSERVERSTATE(std::string_view server);
bool NWSERVERLOGGEDINBYCONNID(nw::Connection connection);
bool NWSERVERLOGGEDINBYNAME(std::string_view server);

/// Empty without a connection; an empty name when nobody is logged in on it.
std::optional<std::string> NWGETUSERONSERVER(std::string_view server);

struct AttachedServer {
    nw::Connection connection = 0;
    std::string name;
};

/// The first hundred connections, in the order in which they were made.
nw::Result<std::vector<AttachedServer>> AttachedServers();

} // namespace twnet
