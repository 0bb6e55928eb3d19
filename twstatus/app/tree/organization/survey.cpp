#include "twstatus/app/tree/organization/survey.h"

#include "standins/twnet/browsing.h"
#include "twsnapin/network/servers/server_lists.h"
#include "twsnapin/util/trace.h"

#include <QApplication>

namespace twstatus {

using enum TreeNodeKind;
using namespace twnet;

namespace {

constexpr int kItemTraceLevel = 80;
constexpr int kNameTraceLevel = 71;
constexpr std::size_t kRuleLength = 48;

bool IsChecked(const outline::Item* item)
{
    return item->m_nSelState != outline::Check::Off;
}

void DumpDisk(const TWDDISK& disk, int position)
{
    _TRACEFILE(kNameTraceLevel, "PTWDDISK->(%lu)pszDiskName  = %s", position, disk.pszDiskName);
    _TRACEFILE(kNameTraceLevel, "PTWDDISK->(%lu)pszDiskPW    is %s", position, disk.pszDiskPW ? "set" : "not set");
    _TRACEFILE(kNameTraceLevel, "PTWDDISK->(%lu)pszDiskPW2   is %s", position, disk.pszDiskPW2 ? "set" : "not set");
    if (disk.pszDiskPW || disk.pszDiskPW2)
        QApplication::beep();
}

void DumpItem(const CTreeItem& item, int position, int parentPosition)
{
    _TRACEFILE(kItemTraceLevel, "\nPOSITION = %lX\n", position);
    _TRACEFILE(kItemTraceLevel, "pCTree->m_csText     = %s\n", TextOf(item));
    _TRACEFILE(kItemTraceLevel, "pCTree->m_nLevel     = %d\n", item.m_nLevel);
    _TRACEFILE(kItemTraceLevel, "pCTree->m_nType      = %d\n", item.m_nType);
    _TRACEFILE(kItemTraceLevel, "pCTree->m_nChildren  = %d\n", item.m_nChildren);
    _TRACEFILE(kItemTraceLevel, "pCTree->m_nSelState  = %d\n", item.m_nSelState);
    _TRACEFILE(kItemTraceLevel, "pCTree->m_posParent  = %lX\n", parentPosition);
    if (KindOf(item) == Server) {
        _TRACEFILE(kNameTraceLevel, "pCTree->m_csText     = %s\n", TextOf(item));
        _TRACEFILE(kItemTraceLevel, "pCTree->m_pvData = SERVERS\n");
    } else if (item.m_pvData) {
        _TRACEFILE(kItemTraceLevel, "pCTree->m_pvData    = YES\n");
    }
    if (!item.m_pvData)
        _TRACEFILE(kItemTraceLevel, "pCTree->m_pvData    = NULL\n");
    _TRACEFILE(kItemTraceLevel, item.m_pvData2 ? "pCTree->m_pvData2   = YES\n" : "pCTree->m_pvData2   = NULL\n");
    if (KindOf(item) == Volume && item.m_pvData2)
        DumpDisk(*item.m_pvData2.As<TWDDISK>(), position);
    _TRACEFILE(kItemTraceLevel, std::string(kRuleLength, '-'));
}

} // namespace

int CountCheckedByKind(const CTreeDiskWnd& tree, std::initializer_list<TreeNodeKind> kinds)
{
    const CTreeList items = tree.ItemList();
    int count = 0;
    for (const CTreeItem* item = items.GetHead(); item; item = items.GetNext(item))
        count += IsChecked(item) && IsOneOf(KindOf(*item), kinds);
    return count;
}

CheckedCounts CountChecked(CTreeDiskWnd& tree)
{
    const CTreeItem* network = tree.FindItemByText(tree.Selection().currentName, Network).item;
    return {
        .servers = CountCheckedByKind(tree, {Server}),
        .workstations = CountCheckedByKind(tree, {KnownWorkstation, NetworkWorkstation}),
        .localRoots = CountCheckedByKind(tree, {LocalRoot}),
        .agentHosts = CountCheckedByKind(tree, {AgentHost}),
        .namedWorkstations = CountCheckedByKind(tree, {NamedWorkstation, DirectoryEntry}),
        .agentWorkstations = CountCheckedByKind(tree, {AgentWorkstation}),
        .workstationsOfNetwork = network ? static_cast<int>(std::ranges::count_if(network->Children(), IsChecked)) : 0,
        .sources = CountCheckedByKind(tree, {AgentWorkstation, NamedWorkstation, DirectoryEntry, NetworkWorkstation,
                                             KnownWorkstation, DSTree, Server}),
    };
}

NetworkCounts CountOnNetwork(CTreeDiskWnd& tree)
{
    const std::string& server = tree.ServerName();
    return {.fileServers = NWSERVERCOUNT(server),
            .networks = NWCOUNTKIND7(server),
            .groups = NWCOUNTKIND8(server),
            .agentWorkstations = NWCOUNTKIND9(server),
            .workstationsOfNetwork = NWCOUNTBYNAME(server, tree.Selection().currentServer),
            .workstations = NWCOUNTBYTYPE(server)};
}

void DumpTree(const CTreeDiskWnd& tree)
{
    const CTreeList items = tree.ItemList();
    std::unordered_map<const CTreeItem*, int> positions{{nullptr, 0}};
    int position = 0;
    for (const CTreeItem* item = items.GetHead(); item; item = items.GetNext(item)) {
        positions[item] = ++position;
        DumpItem(*item, position, positions.at(item->Parent()));
    }
}

} // namespace twstatus
