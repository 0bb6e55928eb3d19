// Turning the checked items of the network tree into an organisation.

#include "platform/base/text.h"
#include "standins/twdb/listings.h"
#include "standins/twnet/browsing.h"
#include "twsnapin/util/trace.h"
#include "twstatus/app/tree/item_paths.h"
#include "twstatus/app/tree/organization/entries.h"
#include "twstatus/app/tree/tree_disk_window.h"

namespace twstatus {

using enum TreeNodeKind;
using outline::Check;

namespace {

constexpr int kAssemblyTraceLevel = 70;
/// A disk's `flags` in an organisation.
constexpr std::uint16_t kAssembledDisk = 2;
/// The disk of the objects that lie in no container.
constexpr std::string_view kTreeRoot = "[Root]";

bool IsWhole(const CTreeItem& item)
{
    return item.m_nSelState == Check::On;
}

bool IsWholeAndUnopened(const CTreeItem& item)
{
    return IsWhole(item) && item.m_nChildren == 0;
}

/// Wholly or partly.
std::vector<CTreeItem*> CheckedChildren(const CTreeItem& parent)
{
    std::vector<CTreeItem*> checked;
    for (outline::Item* child : parent.Children()) {
        if (child->m_nSelState != Check::Off)
            checked.push_back(static_cast<CTreeItem*>(child));
    }
    return checked;
}

TWDDISK NewDisk(std::string_view name, std::vector<PathEntry> paths = {})
{
    return {.pszDiskName = std::string(name), .paths = std::move(paths), .flags = kAssembledDisk};
}

/// What is checked in a disk, directory or container. The entry with its own files or objects goes to the front.
void CollectPaths(const CTreeItem& parent, std::vector<PathEntry>& paths)
{
    const bool inTree = KindOf(parent) == DSContainer;
    const auto pathOf = [&](const CTreeItem& item) {
        return inTree ? BuildDSName(item) : BuildRelativeDirPath(item, Leaves::With);
    };
    twnet::StringList names;
    for (const CTreeItem* child : CheckedChildren(parent)) {
        switch (KindOf(*child)) {
        case File:
        case SystemFile:
        case DSLeaf: names.push_back(TextOf(*child)); break;
        case Bindery: paths.push_back({pathOf(*child), {}, PathEntry::kWhole | PathEntry::kBindery}); break;
        case Directory:
        case DSContainer:
            if (IsWhole(*child))
                paths.push_back({pathOf(*child), {}, PathEntry::kWhole});
            else
                CollectPaths(*child, paths);
            break;
        default: break;
        }
    }
    if (!names.empty())
        paths.insert(paths.begin(), {pathOf(parent), std::move(names)});
}

void CollectDisks(const CTreeItem& source, TreeNodeRecord& entry)
{
    for (const CTreeItem* child : CheckedChildren(source)) {
        if (!IsOneOf(KindOf(*child), {Volume, Drive, HostAgent}))
            continue;
        TWDDISK disk = child->m_pvData2 ? *child->m_pvData2.As<TWDDISK>() : TWDDISK{};
        disk.pszDiskName = TextOf(*child);
        disk.flags = kAssembledDisk;
        disk.paths.clear();
        if (!IsWhole(*child))
            CollectPaths(*child, disk.paths);
        if (std::ranges::any_of(disk.paths, [](const PathEntry& path) { return path.flags & PathEntry::kBindery; }))
            entry.flags |= TreeNodeRecord::kListingStored;
        // Without paths a partly checked disk would pass for a whole one.
        if (IsWhole(*child) || !disk.paths.empty())
            entry.disks.push_back(std::move(disk));
    }
}

/// The directories and files that lie directly under an agent workstation.
void CollectRootDisk(const CTreeItem& workstation, TreeNodeRecord& entry)
{
    TWDDISK disk = NewDisk(kRootDisk);
    CollectPaths(workstation, disk.paths);
    if (!disk.paths.empty())
        entry.disks.push_back(std::move(disk));
}

void ListAllVolumes(TreeNodeRecord& entry)
{
    for (const std::string& volume : twnet::NWEXPANDVOLUMELIST2(entry.first)) {
        const bool first = base::EqualsIgnoringCase(volume, "SYS");
        entry.disks.insert(first ? entry.disks.begin() : entry.disks.end(), NewDisk(volume + ':'));
        entry.flags |= TreeNodeRecord::kListingStored;
    }
}

/// Each container at the top of a directory tree is a disk.
void AssembleOrganization(const CTreeItem& tree, TreeNodeRecord& entry)
{
    twnet::_TRACEFILE(kAssemblyTraceLevel, "CTD::AssembleOrganization");
    PathEntry topObjects;
    for (const CTreeItem* child : CheckedChildren(tree)) {
        TWDDISK disk = NewDisk(TextOf(*child));
        if (KindOf(*child) == DSLeaf)
            topObjects.names.push_back(TextOf(*child));
        else if (IsWhole(*child))
            disk.paths = {{BuildDSName(*child), {}, PathEntry::kWhole}};
        else
            CollectPaths(*child, disk.paths);
        if (!disk.paths.empty())
            entry.disks.push_back(std::move(disk));
    }
    if (!topObjects.names.empty())
        entry.disks.push_back(NewDisk(kTreeRoot, {std::move(topObjects)}));
}

/// One walk over a tree's checked items.
class CTD {
public:
    explicit CTD(const CTreeDiskWnd& tree) : tree_(tree), server_(tree.ServerName()) {}

    Organization Build() &&
    {
        for (CTreeItem* root : tree_.ItemList().ChildrenOf(nullptr)) {
            if (root->m_nSelState != Check::Off)
                Take(*root);
        }
        return std::move(entries_);
    }

    Organization BuildFlatOrganization() &&
    {
        for (CTreeItem* root : tree_.ItemList().ChildrenOf(nullptr)) {
            if (root->m_nSelState != Check::Off && IsSource(KindOf(*root)))
                entries_.push_back(EntryOf(*root, server_));
        }
        return std::move(entries_);
    }

private:
    void Take(CTreeItem& item)
    {
        if (IsSource(KindOf(item)))
            return TakeSource(item);
        if (IsWholeAndUnopened(item))
            return TakeFromDatabase(item);
        for (CTreeItem* child : CheckedChildren(item))
            Take(*child);
    }

    void TakeSource(CTreeItem& source)
    {
        const TreeNodeKind kind = KindOf(source);
        TreeNodeRecord entry = EntryOf(source, server_);
        if (kind == DSTree)
            AssembleOrganization(source, entry);
        else if (IsOneOf(kind, {Server, AgentHost}) && IsWholeAndUnopened(source))
            ListAllVolumes(entry);
        else if (!IsWhole(source) || !IsOneOf(kind, {LocalRoot, LocalMachine, AllDrives}))
            CollectDisks(source, entry);
        // Once its drives are listed, an entry no longer stands for what lies beside them.
        if (kind == AgentWorkstation && (!IsWhole(source) || !entry.disks.empty()))
            CollectRootDisk(source, entry);
        if (IsWhole(source) || !entry.disks.empty())
            entries_.push_back(std::move(entry));
    }

    void TakeFromDatabase(const CTreeItem& item)
    {
        switch (KindOf(item)) {
        case NetworkCategory: return TakeWorkstations(twdb::TWDBGETWORKSTATIONS(), {});
        // This workstation has an item of its own, outside its network.
        case Network: return TakeWorkstations(twdb::TWDBFINDWORKSTATIONS(TextOf(item)), OwnWorkstationName());
        case GroupCategory: return TakeMembers({});
        case Group: return TakeMembers(TextOf(item));
        case AgentWorkstationCategory:
            for (const std::string& name : twdb::TWDBGETLIST(twdb::ListKind::Agents))
                Add(AgentWorkstation, name, {}, {});
            break;
        default: break;
        }
    }

    void TakeWorkstations(const std::vector<twdb::WorkstationRecord>& workstations, std::string_view exceptAddress)
    {
        for (const twdb::WorkstationRecord& each : workstations) {
            if (const std::string address = base::Format("%s-%s", each.network, each.node); address != exceptAddress)
                Add(NetworkWorkstation, each.firstName, address, each.secondName);
        }
    }

    void TakeMembers(const std::optional<std::string>& onlyGroup)
    {
        for (const std::string& name : twdb::TWDBGETLIST(twdb::ListKind::Members)) {
            if (const auto [group, member] = twnet::SPLITPATHNAME(name); !onlyGroup || group == *onlyGroup)
                Add(NamedWorkstation, member, name, member);
        }
    }

    void Add(TreeNodeKind kind, const std::string& first, const std::string& second, const std::string& third)
    {
        entries_.push_back(AsEntry(*AllocNodeRecord({}, first, second, third), kind, server_));
    }

    const CTreeDiskWnd& tree_;
    const std::string& server_;
    Organization entries_;
};

} // namespace

int CTreeDiskWnd::BuildOrganization()
{
    organization_ = HasCategory(kCategoryFlatList) ? CTD(*this).BuildFlatOrganization() : CTD(*this).Build();
    return static_cast<int>(organization_.size());
}

} // namespace twstatus
