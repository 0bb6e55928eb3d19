#pragma once

// TWNET's lists and name forms for browsing the network. What cannot be read gives an empty list.

#include "twsnapin/network/types.h"

namespace twnet {

/// Without their colons.
StringList NWEXPANDVOLUMELIST(std::string_view server);
/// The same, and for an agent host ("\\FILES") its agents.
StringList NWEXPANDVOLUMELIST2(std::string_view serverOrHost);

enum class ServerObjectType { Unknown = 0, Bindery = 1, Directory = 2 };

/// What kind of server `server` takes the named one for. It needs a connection to both.
ServerObjectType NWGETOBJECTTYPE(std::string_view server, std::string_view name);

// Each drive is a letter and a colon.
StringList TWLOCALDRIVELIST();
StringList TWNETWORKDRIVELIST();
StringList TWALLDRIVELIST();
/// Whether the name is that of a network drive.
bool TWTESTITEMNAME(std::string_view name);

enum class AgentList {
    All = 0,    ///< "\\FILES\DATA"
    Hosts = 1,  ///< "\\FILES"
    OfHost = 2, ///< "DATA"
};

StringList TWEXPANDAGENTLIST(AgentList list, std::string_view host = {});
/// Whether the path lies on that host, and the workstation is logged in there.
bool TWCOMPARENAME(std::string_view path, std::string_view host);

// These two are what the server sees, and need a connection to it.
/// The numbers of this workstation's network and of every other that has workstations.
StringList NWEXPANDNETWORKLIST(std::string_view server);
/// The workstations that go by "member@group".
StringList NWEXPANDDIRECTORYLIST(std::string_view server);

// How many the server sees; 0 without a connection to it.
/// Networks.
int NWCOUNTKIND7(std::string_view server);
/// Groups.
int NWCOUNTKIND8(std::string_view server);
/// Workstations with agents.
int NWCOUNTKIND9(std::string_view server);
/// The workstations of the network with that number.
int NWCOUNTBYNAME(std::string_view server, std::string_view network);
/// Workstations of every type.
int NWCOUNTBYTYPE(std::string_view server);

// 8 and 12 hexadecimal digits; empty without a network.
std::string NWGETLOCALNETWORKNUMBER();
std::string NWGETLOCALNODEADDRESS();

struct GroupMember {
    std::string group;
    std::string member;
};

/// Splits "member@group". Without the "@" there is no group.
GroupMember SPLITPATHNAME(std::string_view name);
/// The workstation that the first level of "member@group/path" names, as "member@group". One that names its group
/// sets `group`; any other is taken to be in that group.
std::string SPLITPATHLEVEL(std::string_view path, std::string& group);

struct ObjectPath {
    std::string server;
    /// Without its colon.
    std::string volume;
    std::string directory;
};

/// Takes "SRV/SYS:\DIR" or "\\SRV\SYS\DIR". What the path lacks is empty.
ObjectPath TWSPLITOBJECTPATH(std::string_view path);

} // namespace twnet
