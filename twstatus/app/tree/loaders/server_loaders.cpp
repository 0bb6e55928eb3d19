// Servers with their volumes, directory trees with their objects, and hosts with their agents.

#include "platform/base/format.h"
#include "standins/twdb/listings.h"
#include "standins/twdb/twdb.h"
#include "standins/twnet/browsing.h"
#include "twsnapin/network/directory/objects.h"
#include "twsnapin/network/product/product.h"
#include "twsnapin/network/product/product_directories.h"
#include "twsnapin/network/servers/connection_walks.h"
#include "twsnapin/network/servers/server_lists.h"
#include "twsnapin/network/servers/server_scans.h"
#include "twsnapin/util/product_ini.h"
#include "twsnapin/util/trace.h"
#include "twstatus/app/tree/item_paths.h"
#include "twstatus/app/tree/loaders/tree_loader.h"

namespace twstatus {

using enum TreeNodeKind;
using namespace twnet;

namespace {

constexpr int kDirectoryTraceLevel = 78;
/// The product database's server names are read this many at a time, each in a slot of this many bytes.
constexpr int kNameBatch = 20;
constexpr int kNameWidth = 50;

using ScanStep = std::optional<std::string> (*)(MaybeText server);

StringList Scan(ScanStep first, ScanStep next, MaybeText server = {})
{
    StringList names;
    for (auto name = first(server); name; name = next(server))
        names.push_back(*name);
    return names;
}

/// The servers that the product database of the window's server knows by name.
StringList DatabaseServers(const std::string& server)
{
    const std::string directory = NWGETTWDATABASEDIRECTORYBYSERVER(server);
    twdb::TWSETDBSERVER(server);
    std::vector<std::uint8_t> block(kNameBatch * kNameWidth);
    const base::RecordReader names(block);
    StringList servers;
    for (std::optional<std::string_view> from = directory;; from = std::nullopt) {
        const int stored =
            std::clamp(twdb::TWDBREADNAMES(twdb::kServerObject, from, block, kNameBatch, kNameWidth), 0, kNameBatch);
        for (int at = 0; at < stored; ++at)
            servers.push_back(names.Text(static_cast<std::size_t>(at * kNameWidth), kNameWidth));
        if (stored < kNameBatch)
            break;
    }
    return servers;
}

/// Such a build of the product serves one server only.
bool IsSingleServerBuild()
{
    return TWCONFIGURATION(ConfigurationItem::FsAdvertisements);
}

StringList FileServers(const CTreeDiskWnd& tree)
{
    if (IsSingleServerBuild())
        return {tree.ServerName()};
    if (tree.HasOption(kOptionLoggedInOnly))
        return NWEXPANDSERVERLOGGEDLIST().value_or(StringList());
    return Scan(NWFINDFIRSTSERVER, NWFINDNEXTSERVER, tree.ServerName());
}

StringList ProductServers(const CTreeDiskWnd& tree)
{
    const std::string& server = tree.ServerName();
    if (IsSingleServerBuild())
        return {server};
    if (tree.HasOption(kOptionLoggedInOnly) || NWGETTWINIVALUE(TreeLoader::kSettings, "QSServers", 1) == 0)
        return NWEXPANDTWSERVERLOGGEDLIST().value_or(StringList());
    if (tree.HasOption(kOptionDatabaseServers))
        return DatabaseServers(server);
    return Scan(NWFINDFIRSTTWSERVER, NWFINDNEXTTWSERVER, server);
}

/// "Admin" of "CN=Admin.O=Demo".
std::string OwnPartOf(const std::string& fullName)
{
    const std::string name = nw::ds::RemoveAllTypes(fullName).ValueOr(fullName);
    const std::string container = ContainerOf(name);
    return container == nw::ds::kRoot ? name : name.substr(0, name.size() - container.size() - 1);
}

} // namespace

int TreeLoader::ListFileServers()
{
    return AddAll(Server, TreePicture::TreeServer, FileServers(tree_));
}

int TreeLoader::ListProductServers()
{
    return AddAll(Server, TreePicture::TreeServer, ProductServers(tree_));
}

int TreeLoader::ListServerVolumes()
{
    StringList volumes = NWEXPANDVOLUMELIST(at_.text);
    for (std::string& volume : volumes)
        volume += ':';
    return AddAll(Volume, TreePicture::TreeVolume, volumes);
}

int TreeLoader::ListDSTrees()
{
    const auto current = TWGetCurDSTree();
    const StringList trees = Scan(NWFINDFIRSTDSTREE, NWFINDNEXTDSTREE);
    for (const std::string& name : trees) {
        if (name == current)
            Add(DSTree, TreePicture::TreeCurrentDSTree, name);
        else if (!Has(kOptionLoggedInOnly))
            Add(DSTree, TreePicture::TreeOtherDSTree, name);
    }
    return GETCOUNTFROMSTRINGLIST(trees) + 1;
}

int TreeLoader::ListDSContainer()
{
    // The client can only browse the tree that it is logged in to.
    const bool isTree = KindOf(*parent_) == DSTree;
    if (isTree && TWGetCurDSTree() != at_.text)
        return 0;
    const auto context = TWNWDSInit(ContextKind::Root);
    if (!context) {
        _TRACEFILE(kDirectoryTraceLevel, "TWNWDSInit failed");
        return 0;
    }
    const std::string container =
        isTree ? std::string(nw::ds::kRoot) : base::Format(".%s", BuildDSName(*parent_, Leaves::With));
    const auto entries = context->List(container).ValueOr({});
    for (const nw::ds::Entry& entry : entries) {
        if (entry.isContainer)
            Add(DSContainer, TreePicture::TreeContainer, OwnPartOf(entry.name));
        else
            Add(DSLeaf, TreePicture::TreeObject, OwnPartOf(entry.name));
    }
    return static_cast<int>(entries.size());
}

int TreeLoader::ListAgents()
{
    return AddAll(Agent, TreePicture::TreeAgentHost, TWEXPANDAGENTLIST(AgentList::All));
}

int TreeLoader::ListAgentHosts()
{
    return AddAll(AgentHost, TreePicture::TreeAgentHost, TWEXPANDAGENTLIST(AgentList::Hosts));
}

int TreeLoader::ListHostAgents()
{
    return AddAll(HostAgent, TreePicture::TreeAgent, TWEXPANDAGENTLIST(AgentList::OfHost, at_.text));
}

} // namespace twstatus
