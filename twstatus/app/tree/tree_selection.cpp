#include "twstatus/app/tree/tree_selection.h"

#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "standins/twnet/browsing.h"
#include "twsnapin/network/product/product_directories.h"
#include "twsnapin/network/servers/connection_walks.h"
#include "twsnapin/network/servers/server_scans.h"
#include "twsnapin/util/string_helpers.h"
#include "twstatus/app/tree/item_paths.h"
#include "twstatus/app/tree/node_record.h"

namespace twstatus {

using enum TreeNodeKind;

namespace {

void ResolveDSTree(TreeSelection& selection, CTreeItem& item)
{
    if (RecordOf(item))
        return;
    const std::string name = TextOf(item);
    auto record = AllocNodeRecord(RecordKind::DSTree, name);
    if (const auto current = twnet::TWGetCurDSTree(); current && base::EqualsIgnoringCase(*current, name)) {
        record->second = selection.currentServer = twnet::TWGetCurDSServer().value_or("");
        record->third = twnet::NWGETTWDATABASEDIRECTORYBYSERVER(record->second);
    }
    const ui::WaitCursor wait;
    if (const auto servers = twnet::TWENUMSERVERSINDSTREE(name); servers && !servers->empty())
        record->second = servers->front();
    item.m_pvData2 = std::move(record);
}

void ResolveServer(TreeSelection& selection, CTreeItem& item, std::string_view ownServer)
{
    const std::string name = selection.currentServer = TextOf(item);
    if (!RecordOf(item))
        item.m_pvData2 =
            AllocNodeRecord(KindOf(item) == Server ? RecordKind::Server : RecordKind::AgentHost, name, name);
    // A server is resolved before the login that lets its home be read, so an empty directory is sought again.
    if (std::string& directory = RecordOf(item)->third; directory.empty()) {
        if (const auto home = twnet::NWGETTWHOMEDIRECTORYBYSERVER(name); home || name == ownServer)
            directory = twnet::DatabaseDirectory(home);
    }
}

void ResolveAgentWorkstation(TreeSelection& selection, CTreeItem& item)
{
    selection.currentServer = TextOf(item);
    if (!RecordOf(item))
        item.m_pvData2 = AllocNodeRecord(RecordKind::AgentWorkstation, selection.currentServer);
    if (!AgentBlockOf(item))
        item.m_pvData3 = AllocAgentBlock(RecordOf(item)->first, RecordOf(item)->second);
}

void ResolveDirectoryEntry(TreeSelection& selection, CTreeItem& item)
{
    if (RecordOf(item))
        return;
    const auto [group, member] = twnet::SPLITPATHNAME(TextOf(item));
    selection.currentName = group;
    selection.currentServer = member;
    item.m_pvData2 = AllocNodeRecord(RecordKind::NamedWorkstation, member, TextOf(item), member);
}

void ResolveGroup(TreeSelection& selection, const CTreeItem& item)
{
    selection.currentName = TextOf(item);
    CTreeItem* member = selection.contextItem;
    if (!member)
        return;
    const std::string name = selection.currentServer = TextOf(*member);
    if (!RecordOf(*member)) {
        const std::string fullName = twnet::SPLITPATHLEVEL(name, selection.currentName);
        member->m_pvData2 = AllocNodeRecord(RecordKind::NamedWorkstation, name, fullName, name);
    }
}

} // namespace

TreeNodeKind TreeSelection::ResolveItemContext(CTreeItem& item, std::string_view server)
{
    resolvedItem = &item;
    contextItem = agentItem = nullptr;
    for (CTreeItem* each = &item; each; each = each->Parent()) {
        const TreeNodeKind itsKind = KindOf(*each);
        switch (itsKind) {
        case DSTree: ResolveDSTree(*this, *each); break;
        case Server:
        case AgentHost: ResolveServer(*this, *each, server); break;
        case AgentWorkstation: ResolveAgentWorkstation(*this, *each); break;
        case DirectoryEntry: ResolveDirectoryEntry(*this, *each); break;
        case Group: ResolveGroup(*this, *each); break;
        default: break;
        }
        if (IsOneOf(itsKind, {DSTree, Server, AgentHost, LocalRoot, LocalMachine, AllDrives, KnownWorkstation,
                              NetworkWorkstation, NamedWorkstation, DirectoryEntry, AgentWorkstation}))
            contextItem = each;
        if (IsOneOf(itsKind, {AgentWorkstation, Volume, HostAgent, Drive}))
            agentItem = each;
    }
    return contextKind = contextItem ? KindOf(*contextItem) : None;
}

void TreeSelection::SetTopKind(const CTreeItem& item)
{
    for (const CTreeItem* each = &item; each; each = each->Parent())
        topKind = KindOf(*each);
}

void TreeSelection::Rebuild(CTreeItem& item, std::string_view server, bool checkBoxes)
{
    SetTopKind(item);
    kind = KindOf(item);
    ResolveItemContext(item, server);
    text = TextOf(item);
    relativePath = BuildRelativeDirPath(item);
    currentPath = contextKind == DSTree ? BuildDSName(item) : BuildItemPath(item);

    switch (kind) {
    case AllDrives:
    case DSTree:
    case DSContainer:
    case DSLeaf:
    case Volume:
    case Drive:
    case Agent:
    case HostAgent: objectName = text; break;
    case AgentHost:
    case Server: currentPath = currentServer = text; break;
    case NamedWorkstation:
    case AgentWorkstation:
        contextItem = &item;
        currentServer = text;
        currentPath = checkBoxes ? text : "";
        break;
    case Network:
        currentServer = text;
        currentPath.clear();
        break;
    case LocalRoot:
    case LocalMachine:
    case NetworkWorkstation:
        twnet::REMOVERIGHTSPACES(currentName);
        currentPath.clear();
        break;
    case Bindery:
    case Directory:
    case SystemFile:
    case File: break;
    default: currentPath.clear();
    }
}

TreeNodeKind TreeSelection::GetTarget(std::string& name)
{
    if (!resolvedItem)
        return None;
    switch (kind) {
    case LocalRoot:
    case LocalMachine:
        twnet::REMOVERIGHTSPACES(name);
        currentServer = name;
        return kind;
    case NetworkWorkstation: {
        const CTreeItem* network = FindAncestorOfKind(*resolvedItem, Network);
        currentServer = name = (network ? TextOf(*network) : "") + '-' + text.substr(0, kNodeLength);
        return kind;
    }
    case NamedWorkstation: name = currentServer; return kind;
    case AgentWorkstation: name = text; return kind;
    default: return None;
    }
}

void TreeSelection::Forget(const CTreeItem* item)
{
    for (CTreeItem** reference : {&resolvedItem, &contextItem, &agentItem}) {
        if (*reference == item)
            *reference = nullptr;
    }
}

std::string OwnWorkstationName()
{
    return twnet::NWGETLOCALNETWORKNUMBER() + '-' + twnet::NWGETLOCALNODEADDRESS();
}

} // namespace twstatus
