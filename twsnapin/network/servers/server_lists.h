#pragma once

// Lists of file servers and product servers, and tests of one name against them. Where a server may be named, its
// bindery is asked in place of the default connection's. A list that can be missing is so when the workstation's
// connection list cannot be read.

#include "twsnapin/network/types.h"

namespace twnet {

// The file servers in a bindery; where that has none, the servers that the workstation is attached to.
StringList NWSERVERLIST(nw::Connection connection);
StringList NWEXPANDSERVERLIST(MaybeText server = {});
int NWSERVERCOUNT(MaybeText server = {});

std::optional<StringList> NWSERVERCONNECTIONLIST();
std::optional<StringList> NWSERVERLOGGEDLIST();
/// Only those of NetWare 2 and later.
std::optional<StringList> NWEXPANDSERVERLOGGEDLIST();
/// Logged in to, or advertised as a file server.
bool NWVALIDSERVER(std::string_view server);

/// The list followed by all that `NWFINDFIRSTTWSERVER` finds and it lacks. On a network without advertisements also
/// the file servers that begin with a configured prefix, even those that are listed already.
StringList NWEXPANDTWSERVERLIST(StringList list = {});
/// Those that advertise, and those logged in to that do not.
int NWTWSERVERCOUNT();
/// Those of them that the workstation is logged in to.
StringList NWTWSERVERLOGGEDLIST();
/// The servers logged in to whose engine answers, in the order of their connections.
std::optional<StringList> NWEXPANDTWSERVERLOGGEDLIST();
/// The first of them. `lastExamined` gets each server's name on the way.
std::optional<std::string> NWGETLOGGEDTARNWELLSERVER(std::string* lastExamined = nullptr);

// Whether the server runs the product, or is advertised so in the main server's bindery.
bool NWTWSERVERBYMAINCONNID(nw::Connection main, std::string_view server);
bool NWTWSERVERBYMAINNAME(std::string_view main, std::string_view server);

} // namespace twnet
