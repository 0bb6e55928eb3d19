// What the product's database remembers of hosts and workstations, whether they can be reached or not.

#include "platform/base/format.h"
#include "standins/twdb/listings.h"
#include "standins/twdb/twdb.h"
#include "twstatus/app/tree/loaders/dates.h"
#include "twstatus/app/tree/loaders/tree_loader.h"

namespace twstatus {

using enum TreeNodeKind;
using twdb::ListKind;
using twdb::TWDBGETLIST;
using twnet::StringList;

namespace {

constexpr int kRecentMonths = 3;
constexpr std::size_t kLongestObjectName = 255;

StringList RecentObjects(twdb::ObjectType type, std::string host, std::string_view server)
{
    // The first listing fixes the days for as long as the program runs.
    static QDateTime now;
    const PackedDate first = PackDate(DateBefore(now, kRecentMonths, DateUnit::Months));
    const twdb::ObjectQuery query{.first = first, .last = PackDate(now), .type = type, .host = std::move(host)};
    StringList names;
    // The library keeps its place in the work bytes; only the first call gives the query.
    std::uint8_t firstWork = 0;
    std::uint8_t secondWork = 0;
    int count = 0;
    for (const twdb::ObjectQuery* asked = &query;; asked = nullptr) {
        const auto array = twdb::TWDBENUMOBJECTS(asked, count, server, firstWork, secondWork, 0);
        if (!array)
            break;
        const auto entries = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)),
                                                   array->size() / twdb::FoundObject::kSize);
        for (std::size_t at = 0; at < entries; ++at) {
            const auto found = twdb::FoundObject::Decode(base::ByteView(*array).subspan(at * twdb::FoundObject::kSize));
            if (found)
                twnet::EXPANDSTRINGLIST(names, twdb::TWDBGETOBJECTNAME(nullptr, found->id, kLongestObjectName));
        }
    }
    return names;
}

std::string AddressOf(const CTreeItem& workstation)
{
    return RecordOf(workstation) ? RecordOf(workstation)->second : "";
}

} // namespace

int TreeLoader::ListRecentHosts()
{
    return AddAll(AgentHost, TreePicture::TreeAgent, RecentObjects(twdb::kHostObject, {}, tree_.ServerName()));
}

int TreeLoader::ListRecentHostAgents()
{
    const StringList agents = RecentObjects(twdb::kAgentObject, at_.text, tree_.ServerName());
    for (const std::string& agent : agents)
        tree_.AddTreeItem(parent_.get(), NodeFields(HostAgent, TreePicture::TreeAgent, agent));
    return twnet::GETCOUNTFROMSTRINGLIST(agents);
}

int TreeLoader::ListDBAgents()
{
    return AddAll(AgentWorkstation, TreePicture::TreeAgentWorkstation, TWDBGETLIST(ListKind::Agents));
}

int TreeLoader::ListDBNetworks()
{
    StringList networks;
    for (const std::string& address : TWDBGETLIST(ListKind::Addresses)) {
        if (const std::string network = address.substr(0, kNetworkLength);
            networks.empty() || network != networks.back())
            networks.push_back(network);
    }
    return AddAll(Network, TreePicture::TreeGroup, networks);
}

int TreeLoader::ListDBNetworkWorkstations()
{
    const StringList addresses = TWDBGETLIST(ListKind::Addresses);
    for (const std::string& entry : addresses) {
        if (entry.size() <= kNetworkLength || entry.substr(0, kNetworkLength) != at_.text)
            continue;
        const std::string node = entry.substr(kNetworkLength + 1);
        const std::string address = base::Format("%8s-%12s", at_.text, node);
        Add(NetworkWorkstation, TreePicture::TreeNetworkedWorkstation, node,
            AllocNodeRecord(RecordKind::Workstation, address, address));
    }
    return twnet::GETCOUNTFROMSTRINGLIST(addresses);
}

int TreeLoader::ListDBGroups()
{
    StringList groups = TWDBGETLIST(ListKind::Members);
    for (std::string& name : groups) {
        if (const std::size_t at = name.find('@'); at != name.npos)
            name.erase(0, at + 1);
    }
    return AddAll(Group, TreePicture::TreeGroup, groups);
}

int TreeLoader::ListDBGroupMembers()
{
    const StringList members = TWDBGETLIST(ListKind::Members);
    for (const std::string& name : members) {
        if (const std::size_t at = name.find('@'); at != name.npos && name.substr(at + 1) == at_.currentName)
            Add(NamedWorkstation, TreePicture::TreeNamedWorkstation, name.substr(0, at));
    }
    return twnet::GETCOUNTFROMSTRINGLIST(members);
}

int TreeLoader::ListDBDrives()
{
    return AddAll(Drive, TreePicture::TreeVolume, TWDBGETLIST(ListKind::Drives, AddressOf(*at_.contextItem)));
}

int TreeLoader::ListDBDirectories()
{
    const std::string key = base::Format("%s/%s", AddressOf(*at_.contextItem), at_.currentPath);
    return AddAll(Directory, TreePicture::TreeDirectory, TWDBGETLIST(ListKind::Directories, key));
}

int TreeLoader::ListDBFiles()
{
    const std::string key = base::Format("%s@%s/%s", at_.currentServer, at_.currentName, at_.currentPath);
    return AddListedFiles(TWDBGETLIST(ListKind::Files, key));
}

} // namespace twstatus
