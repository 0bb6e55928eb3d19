// Checking the items of the network tree that an organisation names.

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "standins/twnet/browsing.h"
#include "twsnapin/util/file_information.h"
#include "twsnapin/util/product_ini.h"
#include "twsnapin/util/string_helpers.h"
#include "twstatus/app/tree/loaders/tree_loader.h"
#include "twstatus/app/tree/organization/entries.h"

#include <ranges>

namespace twstatus {

using enum TreeNodeKind;
using outline::Check;
using twnet::StringList;

namespace {

/// Where and as what the entries of one kind come back.
struct Home {
    RecordKind entry;
    TreeNodeKind category;
    /// The categories that put such items into a flat list.
    std::uint16_t flatCategories;
    TreeNodeKind kind;
    TreePicture picture;
};

constexpr Home kHomes[] = {
    {RecordKind::Server, ServerCategory, kCategoryServers | kCategoryFileServers, Server, TreePicture::TreeServer},
    {RecordKind::AgentHost, AgentHostCategory, kCategoryAgentHosts, AgentHost, TreePicture::TreeAgentHost},
    {RecordKind::DSTree, DSTreeCategory, kCategoryDSTrees, DSTree, TreePicture::TreeRestoredContainer},
    {RecordKind::Workstation, NetworkCategory, kCategoryNetworks | kCategoryLocalMachine, KnownWorkstation,
     TreePicture::TreeWorkstation},
    {RecordKind::NamedWorkstation, GroupCategory, kCategoryGroups, DirectoryEntry, TreePicture::TreeNamedWorkstation},
    {RecordKind::AgentWorkstation, AgentWorkstationCategory, kCategoryAgentWorkstations, AgentWorkstation,
     TreePicture::TreeAgentWorkstation},
};

/// "network-node  name". An assembled entry is named by its item's text, which has the address or the node in front.
std::string WorkstationText(const TreeNodeRecord& entry)
{
    const std::string& address = entry.second;
    std::string name = entry.first;
    for (const std::string& front : {address, address.substr(address.find('-') + 1)}) {
        if (name.starts_with(front))
            name.erase(0, name.find_first_not_of(' ', front.size()));
    }
    twnet::REMOVERIGHTSPACES(name);
    return name.empty() ? address : base::Format("%s  %s", address, name);
}

std::string SourceText(const TreeNodeRecord& entry)
{
    if (entry.kind == RecordKind::Workstation)
        return WorkstationText(entry);
    return entry.kind == RecordKind::NamedWorkstation && !entry.second.empty() ? entry.second : entry.first;
}

/// "OU=Sales", or "Sales" without a type.
struct NamePart {
    std::string type;
    std::string name;
};

/// From the object up. A backslash makes the next character part of the name, and stays there as in the tree's texts.
std::vector<NamePart> SplitDSName(std::string_view fullName)
{
    std::vector<NamePart> parts(1);
    bool escaped = false;
    for (const char character : fullName) {
        if (!escaped && character == '.')
            parts.emplace_back();
        else if (!escaped && character == '=')
            parts.back().type = base::ToUpper(std::exchange(parts.back().name, {}));
        else
            parts.back().name += character;
        escaped = !escaped && character == '\\';
    }
    std::erase_if(parts, [](const NamePart& part) { return part.name.empty(); });
    return parts;
}

/// What is checked whole stays so.
void Mark(CTreeItem& item, bool whole)
{
    if (item.m_nSelState == Check::On)
        return;
    item.m_nSelState = whole ? Check::On : Check::Partly;
    outline::PropagateCheck(item);
}

} // namespace

class OrganizationRestorer {
public:
    explicit OrganizationRestorer(CTreeDiskWnd& tree) : tree_(tree), flat_(tree.HasCategory(kCategoryFlatList)) {}

    void Restore(const TreeNodeRecord& entry)
    {
        CTreeItem* source = PlaceSource(entry);
        if (!source)
            return;
        source->m_pvData2 = std::make_unique<TreeNodeRecord>(CopyOrgEntry(entry));
        Mark(*source, flat_ || entry.disks.empty());
        if (flat_)
            return;
        if (entry.kind == RecordKind::DSTree)
            return RestoreObjects(*source, entry);
        for (const TWDDISK& disk : entry.disks)
            RestoreDisk(*source, disk);
    }

private:
    /// The child that is there, or a new one.
    CTreeItem& Place(CTreeItem* parent, TreeNodeKind kind, TreePicture picture, std::string text)
    {
        return tree_.PlaceChild(parent, NodeFields(kind, picture, std::move(text)));
    }

    bool BelongsToLocalRoot(const TreeNodeRecord& entry) const
    {
        // A flat list has that item only when it stands on no server.
        return entry.kind == RecordKind::Workstation && tree_.HasOption(kOptionLocalRoot) &&
               (entry.second.empty() || entry.second == OwnWorkstationName()) &&
               (!flat_ || twnet::NWISLOCALSTRING(tree_.ServerName()));
    }

    CTreeItem* Root(TreeNodeKind kind) const
    {
        const auto roots = tree_.ItemList().ChildrenOf(nullptr);
        const auto root = std::ranges::find(roots, kind, [](const CTreeItem* each) { return KindOf(*each); });
        return root != roots.end() ? *root : nullptr;
    }

    CTreeItem* PlaceSource(const TreeNodeRecord& entry)
    {
        if (entry.kind == RecordKind::AllDrives)
            return Root(AllDrives);
        if (BelongsToLocalRoot(entry))
            return &Place(nullptr, LocalRoot, TreePicture::TreeWorkstation, tree_.LocalMachineText());

        const Home* home = std::ranges::find(kHomes, entry.kind, &Home::entry);
        std::string text = SourceText(entry);
        if (home == std::end(kHomes) || text.empty())
            return nullptr;
        CTreeItem* category = Root(home->category);
        if (flat_ ? !(tree_.categories_ & home->flatCategories) : !category)
            return nullptr;
        return &Place(category, home->kind, home->picture, std::move(text));
    }

    CTreeItem& PlaceDisk(CTreeItem& source, const TWDDISK& disk)
    {
        std::string name = disk.pszDiskName;
        TreePicture picture = twnet::TWTESTITEMNAME(name) ? TreePicture::TreeNetworkDrive : TreePicture::TreeVolume;
        TreeNodeKind kind = KindOf(source) == Server ? Volume : Drive;
        if (KindOf(source) == AgentHost) {
            kind = HostAgent;
            picture = TreePicture::TreeAgent;
            // The agents of a host that was never opened were stored like volumes.
            if (name.ends_with(':'))
                name.pop_back();
        }
        CTreeItem& item = Place(&source, kind, picture, std::move(name));
        item.m_pvData2 = std::make_unique<TWDDISK>(disk);
        return item;
    }

    void RestoreDisk(CTreeItem& source, const TWDDISK& disk)
    {
        // An entry that was made from the source's own line has a disk without a name.
        if (disk.pszDiskName.empty())
            return;
        const bool isRoot = KindOf(source) == AgentWorkstation && disk.pszDiskName == kRootDisk;
        CTreeItem& top = isRoot ? source : PlaceDisk(source, disk);
        Mark(top, disk.paths.empty());
        // Elsewhere a slash can be part of a name.
        const std::string_view separators = isRoot ? "\\/" : "\\";
        for (const PathEntry& path : disk.paths) {
            if (path.flags & PathEntry::kBindery)
                Mark(Place(&top, Bindery, TreePicture::TreeSystemFile, kBinderyText), true);
            else
                RestorePath(top, path, separators);
        }
    }

    void RestorePath(CTreeItem& disk, const PathEntry& path, std::string_view separators)
    {
        CTreeItem* directory = &disk;
        for (const std::string& name : twnet::MAKESTRINGLISTFROMSTRING({}, path.path, separators))
            directory = &Place(directory, Directory, TreePicture::TreeDirectory, name);
        Mark(*directory, path.flags & PathEntry::kWhole);
        for (const std::string& name : path.names) {
            const bool system = twnet::NWSYSTEMFILE(name);
            const TreePicture picture = system ? TreePicture::TreeSystemFile : TreeLoader::PictureOfFile(name);
            Mark(Place(directory, system ? SystemFile : File, picture, name), true);
        }
    }

    /// Null when the name has a type that the tree cannot show.
    CTreeItem* PlaceContainer(CTreeItem& dsTree, std::string_view fullName)
    {
        std::vector<NamePart> parts = SplitDSName(fullName);
        // A typed name may go on with where it lies. In a typeless one that would be a container like any other.
        if (!parts.empty() && !parts.front().type.empty()) {
            const auto isLocation = [&](const NamePart& part) {
                return part.type.empty() &&
                       (part.name == tree_.selection_.currentServer || part.name == TextOf(dsTree));
            };
            parts.erase(std::ranges::find_if(parts, isLocation), parts.end());
        }
        CTreeItem* item = &dsTree;
        for (const auto& [type, name] : parts | std::views::reverse) {
            if (type.empty() || type.starts_with('O'))
                item = &Place(item, DSContainer, TreePicture::TreeRestoredContainer, name);
            else if (type.starts_with("CN"))
                item = &Place(item, DSLeaf, TreePicture::TreeRestoredObject, name);
            else
                return nullptr;
        }
        return item;
    }

    void RestoreObjects(CTreeItem& dsTree, const TreeNodeRecord& entry)
    {
        for (const TWDDISK& disk : entry.disks) {
            const std::vector<PathEntry> whole{{disk.pszDiskName, {}, PathEntry::kWhole}};
            for (const PathEntry& path : disk.paths.empty() ? whole : disk.paths) {
                CTreeItem* container = PlaceContainer(dsTree, path.path);
                if (!container)
                    return;
                Mark(*container, (path.flags & PathEntry::kWhole) || KindOf(*container) == DSLeaf);
                for (const std::string& name : path.names) {
                    if (const auto parts = SplitDSName(name); !parts.empty())
                        Mark(Place(container, DSLeaf, TreePicture::TreeRestoredObject, parts.front().name), true);
                }
            }
        }
    }

    CTreeDiskWnd& tree_;
    bool flat_;
};

void CTreeDiskWnd::RestoreOrganization(const Organization& organization)
{
    OrganizationRestorer restorer(*this);
    for (const TreeNodeRecord& entry : organization)
        restorer.Restore(entry);
    ShowAllItems();
}

} // namespace twstatus
