#include "unitdesk/shell/servers/server_entry.h"

#include <algorithm>

namespace unitdesk {

CServerEntry* AddServer(CServerEntry entry, ServerMap& map)
{
    const auto [place, added] = map.try_emplace(std::string(entry.name), std::move(entry));
    return added ? &place->second : nullptr;
}

CServerEntry* FindServer(const std::string& name, ServerMap& map)
{
    const auto place = map.find(name);
    return place == map.end() ? nullptr : &place->second;
}

void ClearServers(ServerMap& map)
{
    map.clear();
}

int CountLoggedIn(const ServerMap& map)
{
    return static_cast<int>(std::ranges::count_if(map, [](const auto& item) { return item.second.IsLoggedIn(); }));
}

} // namespace unitdesk
