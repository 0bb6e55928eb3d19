#include "twstatus/app/tree/loaders/tree_loader.h"

#include "standins/twnet/browsing.h"
#include "twsnapin/network/connection/connections.h"
#include "twsnapin/util/file_information.h"

namespace twstatus {

using enum TreeNodeKind;

TreeLoader::TreeLoader(CTreeDiskWnd& tree, CTreeItem* parent)
    : tree_(tree),
      parent_(parent ? std::static_pointer_cast<CTreeItem>(parent->shared_from_this()) : nullptr),
      at_(tree.selection_)
{
}

int TreeLoader::Expand()
{
    const Outcome count = LoadByKind();
    return count == 0 ? parent_->m_nChildren : count.value_or(0);
}

TreeLoader::Outcome TreeLoader::LoadByKind()
{
    const bool database = Has(kOptionDatabase);
    switch (KindOf(*parent_)) {
    case LocalRoot:
    case LocalMachine: return ListLocalDrives();
    case AllDrives: return ListAllDrives();
    case AgentHostCategory: return database ? ListRecentHosts() : ListAgentHosts();
    case DSTreeCategory: return ListDSTrees();
    case ServerCategory: return ListProductServers();
    case NetworkCategory: return database ? ListDBNetworks() : ListNetworkCategory();
    case GroupCategory: return database ? ListDBGroups() : ListGroups();
    case AgentWorkstationCategory: return database ? ListDBAgents() : ListAgentWorkstations();
    case DSTree:
    case DSContainer:
    case DSLeaf: return tree_.HasCategory(kCategoryClosedDSTrees) || Has(kOptionClosedDSTrees) ? 0 : ListDSContainer();
    case Group: return database ? ListDBGroupMembers() : ListGroupMembers();
    case AgentHost: return database ? ListRecentHostAgents() : ListHostAgents();
    case Server:
        if (!twnet::NWSERVERLOGGEDINBYNAME(at_.text) && !(AskForLogin() && TellLoggedIn()))
            return std::nullopt;
        return ListServerVolumes();
    case KnownWorkstation:
    case NetworkWorkstation:
        if (IsThisWorkstation(*parent_))
            return ListLocalDrives();
        return Has(kOptionDatabaseDrives) ? ListDBDrives() : ListRemoteDrives();
    case NamedWorkstation: return ListNamedWorkstationDrives();
    case Network: return database ? ListDBNetworkWorkstations() : ListNetworkWorkstations();
    case AgentWorkstation:
    case Volume:
    case Drive:
    case Agent:
    case HostAgent:
    case Directory: return LoadByContext();
    default: return 0;
    }
}

TreeLoader::Outcome TreeLoader::LoadByContext()
{
    switch (at_.contextKind) {
    case AgentWorkstation: return LoadUnderAgent();
    case AgentHost:
        if (KindOf(*parent_) == HostAgent && !twnet::TWCOMPARENAME(at_.currentPath, at_.currentServer) &&
            !AskForLogin())
            return std::nullopt;
        return ListDirectory();
    case LocalRoot:
    case LocalMachine:
    case AllDrives:
    case AgentHostCategory:
    case DSTree:
    case Server: return ListDirectory();
    case KnownWorkstation:
    case NetworkWorkstation:
        if (IsThisWorkstation(*at_.contextItem))
            return ListDirectory();
        return Has(kOptionDatabaseDrives) ? ListDBDirectories() : ListRemoteDirectory();
    case NamedWorkstation: return ListNamedWorkstationDirectory();
    default: return 0;
    }
}

bool TreeLoader::IsThisWorkstation(const CTreeItem& item) const
{
    return KindOf(item) == KnownWorkstation && TextOf(item).substr(0, kAddressLength) == OwnWorkstationName();
}

bool TreeLoader::AskForLogin()
{
    return ui::Send(tree_.Owner(), WM_TREELOGIN{.line = ParentLine(), .item = parent_.get()}) && parent_->IsShown();
}

bool TreeLoader::TellLoggedIn()
{
    ui::Send(tree_.Owner(), WM_TREELOGGEDIN{.line = ParentLine(), .item = parent_.get()});
    return parent_->IsShown();
}

bool TreeLoader::Add(TreeNodeKind kind, TreePicture picture, std::string text, std::unique_ptr<TreeNodeRecord> record)
{
    TreeFields fields = NodeFields(kind, picture, std::move(text));
    if (record)
        fields.data2 = std::move(record);
    return tree_.AddNodeChild(parent_ ? parent_->m_nLevel + 1 : 0, ParentLine(), std::move(fields)) >= 0;
}

int TreeLoader::AddAll(TreeNodeKind kind, TreePicture picture, const twnet::StringList& texts)
{
    for (const std::string& text : texts)
        Add(kind, picture, text);
    return twnet::GETCOUNTFROMSTRINGLIST(texts);
}

int TreeLoader::AddListedFiles(const twnet::StringList& names)
{
    int count = 0;
    for (const std::string& name : names) {
        if (tree_.ItemList().GetCount() >= kDefaultLimit || !Add(File, TreePicture::TreeProgram, name))
            break;
        ++count;
    }
    return count;
}

TreePicture TreeLoader::PictureOfFile(std::string_view name)
{
    return twnet::EXEFILE(name) ? TreePicture::TreeProgram : TreePicture::TreeFile;
}

} // namespace twstatus
