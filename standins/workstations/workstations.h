#pragma once

// The site's other workstations, their files, and the directories that hosts share. TWCORE's sessions, TWCOMM's agents
// and TWNET's lists all answer from here.

#include "platform/netware/code.h"

#include <string>
#include <vector>

namespace workstations {

enum class Agent { None, Silent, Advertised };

struct Workstation {
    /// "0000A001-00001B2C3D4E"
    std::string address;
    /// Under which its agent is found.
    std::string name;
    bool reachable = true;
    Agent agent = Agent::None;
    /// Empty when the agent asks for no login.
    std::string agentUser;
};

struct Entry {
    /// A drive's ends in its colon.
    std::string name;
    bool isDirectory = false;
};

struct Share {
    /// "\\FILES"
    std::string host;
    std::string name;
};

// These two build the site, and throw when they cannot.
/// Each path, such as "C:\DATA\A.TXT" or "/usr/bin/", brings its drive and directories. A directory's ends in a slash.
void Add(const Workstation& workstation, const std::vector<std::string>& paths = {},
         std::string_view agentPassword = {});
void Add(const Share& share);

std::vector<Workstation> AllWorkstations();
std::vector<Share> AllShares();

/// The directory may be in DOS, Unix or Macintosh form; the empty one holds the drives.
std::vector<Entry> List(std::string_view address, std::string_view directory);
bool AcceptsLogin(std::string_view address, std::string_view user, std::string_view password);

} // namespace workstations
