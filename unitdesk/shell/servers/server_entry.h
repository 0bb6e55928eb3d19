#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace unitdesk {

enum class DirectoryType : std::uint8_t {
    Unknown = 0,
    Directory = 1, ///< in the workstation's own tree
    Bindery = 2,   ///< also a directory server of another tree
};

enum ServerKind : std::uint16_t { kTapeServer = 0x01, kJukeboxServer = 0x02 };

/// A file server, and the workstation's standing with it when that was last looked at.
struct CServerEntry {
    std::string name;
    DirectoryType directoryType = DirectoryType::Unknown;
    std::string tree;
    std::string nameContext;
    bool reachable = true;
    bool attached = false;
    bool loggedIn = false;
    bool supervisor = false;
    std::string user;
    std::uint16_t kinds = 0;

    bool IsLoggedIn() const { return attached && loggedIn; }
    void ClearState() { attached = loggedIn = supervisor = false; }
};

using ServerMap = std::map<std::string, CServerEntry>;

/// Null when the name is in the map already.
CServerEntry* AddServer(CServerEntry entry, ServerMap& map);
CServerEntry* FindServer(const std::string& name, ServerMap& map);
void ClearServers(ServerMap& map);
int CountLoggedIn(const ServerMap& map);

} // namespace unitdesk
