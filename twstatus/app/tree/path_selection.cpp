// Opening the network tree along a path that is given as text.

#include "platform/base/text.h"
#include "standins/twnet/browsing.h"
#include "twstatus/app/support/resources.h"
#include "twstatus/app/tree/item_paths.h"
#include "twstatus/app/tree/tree_disk_window.h"

namespace twstatus {

using enum TreeNodeKind;
using twnet::MAKESTRINGLISTFROMSTRING;
using twnet::StringList;

namespace {

constexpr std::string_view kServerSeparators = "\\/:";
constexpr std::string_view kDriveSeparators = "\\/";

std::string_view WithoutColon(std::string_view name)
{
    return name.substr(0, name.size() - (name.ends_with(':') ? 1 : 0));
}

/// The one of that name, or else one whose name a path may spell that way.
CTreeItem* FindAmong(const std::vector<CTreeItem*>& items, std::string_view name, TreeNodeKind kind)
{
    CTreeItem* alike = nullptr;
    for (CTreeItem* item : items) {
        if (IsItemNamed(*item, name, kind))
            return item;
        if (!alike && KindOf(*item) == kind &&
            base::EqualsIgnoringCase(WithoutColon(TextOf(*item)), WithoutColon(name)))
            alike = item;
    }
    return alike;
}

} // namespace

CTreeItem* CTreeDiskWnd::Descend(CTreeItem& parent, std::string_view name, TreeNodeKind kind)
{
    const bool loaded = ExpandTreeItem(RowOf(&parent), &parent) != 0;
    if (!parent.IsShown())
        return nullptr;
    CTreeItem* child = FindAmong(ItemList().ChildrenOf(&parent), name, kind);
    // A directory may be one that a job is yet to make.
    if (!child && (!loaded || kind == Directory))
        child = AddNamedChild(parent, kind, name);
    ShowChildren(parent);
    return child;
}

std::optional<std::string> CTreeDiskWnd::SelectTreePath(const StringList& names, const std::vector<TreeNodeKind>& kinds)
{
    const auto kindAt = [&](std::size_t level) { return level < kinds.size() ? kinds[level] : Directory; };
    CTreeItem* item = names.empty() ? nullptr : FindAmong(ItemList().ChildrenOf(nullptr), names.front(), kindAt(0));
    if (!item)
        return std::nullopt;
    for (std::size_t level = 1; level < names.size() && !names[level].empty(); ++level) {
        // The owner may empty the tree while it is asked for a login.
        const auto held = item->shared_from_this();
        CTreeItem* child = Descend(*item, names[level], kindAt(level));
        if (!item->IsShown())
            return std::nullopt;
        if (!child)
            break;
        item = child;
    }
    SetCurrentRow(RowOf(item));
    SetTopRow(RowOf(item));
    UpdateSelectionRecord();
    return selection_.currentPath = BuildItemPath(*item);
}

void CTreeDiskWnd::SelectWithoutLoading(const StringList& names, const std::vector<TreeNodeKind>& kinds)
{
    const QScopedValueRollback<std::uint16_t> checkedOnly(options_, options_ | kOptionCheckedOnly);
    SelectTreePath(names, kinds);
}

void CTreeDiskWnd::SelectServerPath()
{
    const auto [server, volume, directory] = twnet::TWSPLITOBJECTPATH(selection_.currentPath);
    const StringList top = {LoadName(Text::TreeServers), server, volume.empty() ? "" : volume + ':'};
    SelectTreePath(MAKESTRINGLISTFROMSTRING(top, directory, kServerSeparators), {ServerCategory, Server, Volume});
}

void CTreeDiskWnd::SelectAgentHostPath()
{
    const StringList top = {LoadName(Text::TreeAgentHosts), selection_.currentServer, selection_.objectName};
    SelectTreePath(MAKESTRINGLISTFROMSTRING(top, selection_.relativePath, kServerSeparators),
                   {AgentHostCategory, AgentHost, HostAgent});
}

void CTreeDiskWnd::SelectLocalPath()
{
    StringList names = MAKESTRINGLISTFROMSTRING({LocalMachineText()}, selection_.currentPath, kDriveSeparators);
    std::vector kinds = {GetLocalMachineKind(), Drive};
    if (!HasOption(kOptionLocalRoot)) {
        names.insert(names.begin(), LoadName(Text::TreeNetworks));
        kinds.insert(kinds.begin(), NetworkCategory);
    }
    SelectTreePath(names, kinds);
}

void CTreeDiskWnd::SelectAddressPath()
{
    const std::string& address = selection_.currentName;
    const StringList top = {LoadName(Text::TreeNetworks), address.substr(0, kNetworkLength),
                            address.substr(std::min(kNetworkLength + 1, address.size()))};
    SelectWithoutLoading(MAKESTRINGLISTFROMSTRING(top, selection_.currentPath, kDriveSeparators),
                         {NetworkCategory, Network, NetworkWorkstation, Drive});
}

void CTreeDiskWnd::SelectAgentPath()
{
    const StringList top = {LoadName(Text::TreeAgentWorkstations), selection_.currentServer};
    SelectWithoutLoading(MAKESTRINGLISTFROMSTRING(top, selection_.currentPath, kDriveSeparators),
                         {AgentWorkstationCategory, AgentWorkstation});
}

void CTreeDiskWnd::SelectNamedWorkstationPath()
{
    const auto [group, member] = twnet::SPLITPATHNAME(selection_.currentName);
    const StringList top = {LoadName(Text::TreeGroups), group, member};
    SelectWithoutLoading(MAKESTRINGLISTFROMSTRING(top, selection_.currentPath, ":"),
                         {GroupCategory, Group, NamedWorkstation, Drive});
}

void CTreeDiskWnd::GoToCollectedPath()
{
    switch (collector_ ? collector_->kind : RecordKind::Server) {
    case RecordKind::Server: SelectServerPath(); break;
    case RecordKind::Workstation:
        if (selection_.currentName == OwnWorkstationName())
            SelectLocalPath();
        else
            SelectAddressPath();
        break;
    case RecordKind::NamedWorkstation: SelectNamedWorkstationPath(); break;
    case RecordKind::AgentWorkstation: SelectAgentPath(); break;
    case RecordKind::AgentHost: SelectAgentHostPath(); break;
    case RecordKind::AllDrives:
    case RecordKind::DSTree: break;
    }
    UpdateSelectionRecord();
}

} // namespace twstatus
