#pragma once

// What TWNET knows of the workstation's network client, beyond the utilities that it shares with the snap-in.

#include "platform/netware/connections.h"

namespace twnet {

/// Paths without a server ("SYS:PUBLIC") lie on this one from now on. False, and no change, without a connection.
bool NWSETCURRENTSERVER(std::string_view server);

struct RequesterVersion {
    /// False where the client does not tell its version.
    bool found = false;
    int majorVersion = 0;
    int minorVersion = 0;
    int revision = 0;
};

RequesterVersion TWGETREQUESTERVERSION();
/// Whether the client is new enough for the server. Fault name: "TWCHECKSERVERVERSION".
bool TWCHECKSERVERVERSION(std::string_view server, const RequesterVersion& requester);

/// The server of the default connection; empty without one.
std::string TWGETDEFAULTNAME();
/// Whether the server can be seen from `defaultName`.
bool TWMATCHSERVERNAME(std::string_view defaultName, std::string_view server);

} // namespace twnet
