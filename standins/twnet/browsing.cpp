#include "standins/twnet/browsing.h"

#include "platform/base/text.h"
#include "platform/dos/drives.h"
#include "standins/workstations/workstations.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/network/connection/workstation_address.h"

namespace twnet {
namespace {

constexpr std::string_view kSeparators = "\\/:";

StringList Drives(std::initializer_list<dos::DriveKind> kinds)
{
    StringList drives;
    for (int drive = 1; drive <= dos::kLastDrive; ++drive) {
        if (const auto status = dos::GetDriveStatus(drive); status && std::ranges::count(kinds, status->kind) > 0)
            drives.push_back({dos::DriveLetter(drive), ':'});
    }
    return drives;
}

void AddOnce(StringList& list, std::string_view text)
{
    if (FINDSTRINGINSTRINGLIST(list, text) == 0)
        EXPANDSTRINGLIST(list, text);
}

std::string LocalAddress()
{
    const auto address = nw::GetWorkstationAddress();
    if (!address)
        return {};
    WorkstationAddress withoutSocket{};
    std::copy_n(address->begin(), withoutSocket.size(), withoutSocket.begin());
    return FormatWorkstationAddress(withoutSocket);
}

std::string NetworkOf(const std::string& address)
{
    return address.substr(0, address.find('-'));
}

/// Takes the next level off the front of the path.
std::string TakeLevel(std::string_view& path)
{
    path.remove_prefix(std::min(path.find_first_not_of(kSeparators), path.size()));
    std::string level(path.substr(0, path.find_first_of(kSeparators)));
    path.remove_prefix(level.size());
    return level;
}

int CountWorkstations(std::string_view server, const std::function<bool(const workstations::Workstation&)>& counts)
{
    if (NWGETSERVERCONNID(server) == 0)
        return 0;
    return static_cast<int>(std::ranges::count_if(workstations::AllWorkstations(), counts));
}

} // namespace

StringList NWEXPANDVOLUMELIST(std::string_view server)
{
    return nw::GetVolumeNames(NWGETSERVERCONNID(server)).ValueOr({});
}

StringList NWEXPANDVOLUMELIST2(std::string_view serverOrHost)
{
    return serverOrHost.starts_with('\\') ? TWEXPANDAGENTLIST(AgentList::OfHost, serverOrHost)
                                          : NWEXPANDVOLUMELIST(serverOrHost);
}

ServerObjectType NWGETOBJECTTYPE(std::string_view server, std::string_view name)
{
    if (NWGETSERVERCONNID(server) == 0 || NWGETSERVERCONNID(name) == 0)
        return ServerObjectType::Unknown;
    return NWISSERVER40(name) ? ServerObjectType::Directory : ServerObjectType::Bindery;
}

StringList TWLOCALDRIVELIST()
{
    return Drives({dos::DriveKind::Local});
}

StringList TWNETWORKDRIVELIST()
{
    return Drives({dos::DriveKind::Network});
}

StringList TWALLDRIVELIST()
{
    return Drives({dos::DriveKind::Local, dos::DriveKind::Network});
}

bool TWTESTITEMNAME(std::string_view name)
{
    return FINDSTRINGINSTRINGLIST(TWNETWORKDRIVELIST(), base::ToUpper(name)) != 0;
}

StringList TWEXPANDAGENTLIST(AgentList list, std::string_view host)
{
    StringList names;
    for (const workstations::Share& share : workstations::AllShares()) {
        if (list == AgentList::All)
            names.push_back(share.host + '\\' + share.name);
        else if (list == AgentList::Hosts)
            AddOnce(names, share.host);
        else if (base::EqualsIgnoringCase(share.host, host))
            names.push_back(share.name);
    }
    return names;
}

bool TWCOMPARENAME(std::string_view path, std::string_view host)
{
    const std::string server = TakeLevel(host);
    return base::EqualsIgnoringCase(TakeLevel(path), server) && NWSERVERLOGGEDINBYNAME(server);
}

StringList NWEXPANDNETWORKLIST(std::string_view server)
{
    if (NWGETSERVERCONNID(server) == 0)
        return {};
    StringList networks;
    AddOnce(networks, NWGETLOCALNETWORKNUMBER());
    for (const workstations::Workstation& each : workstations::AllWorkstations())
        AddOnce(networks, NetworkOf(each.address));
    return networks;
}

StringList NWEXPANDDIRECTORYLIST(std::string_view server)
{
    if (NWGETSERVERCONNID(server) == 0)
        return {};
    StringList names;
    for (const workstations::Workstation& each : workstations::AllWorkstations()) {
        if (each.reachable && !SPLITPATHNAME(each.name).group.empty())
            names.push_back(each.name);
    }
    return names;
}

int NWCOUNTKIND7(std::string_view server)
{
    return GETCOUNTFROMSTRINGLIST(NWEXPANDNETWORKLIST(server));
}

int NWCOUNTKIND8(std::string_view server)
{
    StringList groups;
    for (const std::string& name : NWEXPANDDIRECTORYLIST(server))
        AddOnce(groups, SPLITPATHNAME(name).group);
    return GETCOUNTFROMSTRINGLIST(groups);
}

int NWCOUNTKIND9(std::string_view server)
{
    return CountWorkstations(server, [](const auto& each) { return each.agent != workstations::Agent::None; });
}

int NWCOUNTBYNAME(std::string_view server, std::string_view network)
{
    return CountWorkstations(server, [&](const auto& each) { return NetworkOf(each.address) == network; });
}

int NWCOUNTBYTYPE(std::string_view server)
{
    return CountWorkstations(server, [](const auto&) { return true; });
}

std::string NWGETLOCALNETWORKNUMBER()
{
    return NetworkOf(LocalAddress());
}

std::string NWGETLOCALNODEADDRESS()
{
    const std::string address = LocalAddress();
    return address.substr(address.find('-') + 1);
}

GroupMember SPLITPATHNAME(std::string_view name)
{
    const std::size_t at = name.find('@');
    return {.group = std::string(at == name.npos ? "" : name.substr(at + 1)),
            .member = std::string(name.substr(0, at))};
}

std::string SPLITPATHLEVEL(std::string_view path, std::string& group)
{
    const GroupMember named = SPLITPATHNAME(path.substr(0, path.find('/')));
    if (!named.group.empty())
        group = named.group;
    return group.empty() ? named.member : named.member + '@' + group;
}

ObjectPath TWSPLITOBJECTPATH(std::string_view path)
{
    ObjectPath parts{.server = TakeLevel(path)};
    parts.volume = path.starts_with(':') ? std::exchange(parts.server, {}) : TakeLevel(path);
    parts.directory = path.substr(path.starts_with(':') ? 1 : 0);
    return parts;
}

} // namespace twnet
