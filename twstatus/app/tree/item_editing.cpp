// Adding, finding, renaming and deleting single items of the network tree.

#include "platform/base/format.h"
#include "twsnapin/util/string_helpers.h"
#include "twstatus/app/tree/item_paths.h"
#include "twstatus/app/tree/tree_disk_window.h"

namespace twstatus {

using enum TreeNodeKind;
using outline::Check;

namespace {

std::optional<TreePicture> PictureOfAddedItem(TreeNodeKind kind)
{
    switch (kind) {
    case Directory: return TreePicture::TreeDirectory;
    case Group:
    case Network: return TreePicture::TreeGroup;
    case AgentHost: return TreePicture::TreeAgentHost;
    case Server: return TreePicture::TreeServer;
    case NetworkWorkstation: return TreePicture::TreeWorkstation;
    case NamedWorkstation: return TreePicture::TreeNamedWorkstation;
    case AgentWorkstation: return TreePicture::TreeAgentWorkstation;
    case Volume:
    case Drive: return TreePicture::TreeVolume;
    case HostAgent: return TreePicture::TreeAgent;
    default: return std::nullopt;
    }
}

/// Nothing when the kind takes an address and the name is none.
std::optional<std::string> TextOfAddedItem(TreeNodeKind kind, std::string_view name)
{
    const auto ifHexadecimal = [](std::string_view text, std::size_t digits) {
        const std::string upper = twnet::TWFSTRUPR(text);
        return upper.find_first_not_of("0123456789ABCDEF") >= digits ? std::optional(upper) : std::nullopt;
    };
    switch (kind) {
    case Server: return twnet::TWFSTRUPR(name);
    case Network: return ifHexadecimal(base::Format("%08.8s", name), kNetworkLength);
    case NetworkWorkstation:
        return ifHexadecimal(name.size() < kNodeLength ? base::Format("%012.12s", name) : name, kNodeLength);
    default: return std::string(name);
    }
}

} // namespace

TreeFields CTreeDiskWnd::AtLevel(int level, TreeFields fields) const
{
    if (const TreeNodeKind kind{fields.type}; kind == DSLeaf || IsFileLike(kind) || IsBeyondDepthLimit(level))
        fields.flags |= outline::kNoExpandBox;
    return fields;
}

CTreeItem& CTreeDiskWnd::PlaceChild(CTreeItem* parent, TreeFields fields)
{
    return *AddTreeItem(parent, AtLevel(parent ? parent->m_nLevel + 1 : 0, std::move(fields))).item;
}

int CTreeDiskWnd::AddNodeChild(int level, int parentLine, TreeFields fields)
{
    fields.state = HasCategory(kCategoryFlatList) && selectNewChildren_ ? Check::On : Check::Off;
    return InsertTreeItem(level, parentLine, AtLevel(level, std::move(fields)));
}

CTreeItem* CTreeDiskWnd::AddNamedChild(CTreeItem& parent, TreeNodeKind kind, std::string_view name)
{
    const auto text = TextOfAddedItem(kind, name);
    if (!text)
        return nullptr;
    TreeFields fields = NodeFields(kind, PictureOfAddedItem(kind), *text);
    fields.flags = outline::kHasRow | outline::kKeepOnCollapse;
    fields.state = parent.m_nSelState == Check::Partly ? Check::On : Check::Off;
    if (kind == NetworkWorkstation)
        fields.data2 =
            AllocNodeRecord(RecordKind::Workstation, {}, base::Format("%08.8s-%012.12s", TextOf(parent), *text));
    return &PlaceChild(&parent, std::move(fields));
}

void CTreeDiskWnd::ShowChildren(CTreeItem& item)
{
    if (item.m_nChildren == 0)
        return;
    item.Set(outline::kExpanded, true);
    RepaintItem(&item);
    for (outline::Item* child : item.Children())
        ShowItem(*child);
    RevealChildren(RowOf(&item), item.m_nChildren);
}

CTreeItem* CTreeDiskWnd::AddItemByKind(TreeNodeKind kind, std::string_view name)
{
    CTreeItem* parent = selection_.resolvedItem;
    if (!parent || !parent->IsShown() || !TextOfAddedItem(kind, name))
        return nullptr;
    const QScopedValueRollback<std::uint16_t> noSessions(options_, options_ | kOptionNoSessions);
    if (parent->IsExpanded())
        CollapseBranch(RowOf(parent), parent);
    const auto child = std::static_pointer_cast<CTreeItem>(AddNamedChild(*parent, kind, name)->shared_from_this());
    ExpandTreeItem(RowOf(parent), parent);
    // The owner may have emptied the tree while it was asked for a login.
    if (!GetItemAtPos(child.get()))
        return nullptr;
    ShowChildren(*parent);
    return child.get();
}

void CTreeDiskWnd::DeleteResolvedItem()
{
    const int line = RowOf(selection_.resolvedItem);
    if (line == kNoLine)
        return;
    DeleteTreeItem(line);
    SetCurrentRow(std::max(line - 1, 0));
    UpdateSelectionRecord();
}

void CTreeDiskWnd::RenameResolvedItem(std::string_view name)
{
    const CTreeItem* item = selection_.resolvedItem;
    if (!item || !item->IsShown() || !item->Parent() || !TextOfAddedItem(KindOf(*item), name))
        return;
    // The name may lie in the selection record, which is about to change.
    const std::string newName(name);
    const int line = CurrentRow();
    const TreeNodeKind kind = KindOf(*item);
    const CTreeItem* parent = item->Parent();

    DeleteResolvedItem();
    SetCurrentRow(RowOf(parent));
    UpdateSelectionRecord();
    AddItemByKind(kind, newName);

    selection_.resolvedItem = GetTreeItem(line);
    selection_.contextItem = selection_.agentItem = nullptr;
    SetCurrentRow(line);
}

CTreeItem* CTreeDiskWnd::FindFirst(const std::function<bool(const CTreeItem&)>& matches) const
{
    const CTreeList items = ItemList();
    CTreeItem* item = items.GetHead();
    while (item && !matches(*item))
        item = items.GetNext(item);
    return item;
}

CTreeDiskWnd::Found CTreeDiskWnd::FindItemByText(std::string_view text, TreeNodeKind kind) const
{
    CTreeItem* found = FindFirst([&](const CTreeItem& item) { return IsItemNamed(item, text, kind); });
    return {found, RowOf(found)};
}

int CTreeDiskWnd::FindItemIndexByText(std::string_view text, TreeNodeKind kind) const
{
    return RowOf(FindFirst([&](const CTreeItem& item) { return KindOf(item) == kind && TextOf(item) == text; }));
}

bool CTreeDiskWnd::RemoveItemByText(std::string_view text, TreeNodeKind kind)
{
    const auto [item, line] = FindItemByText(text, kind);
    if (line != kNoLine)
        DeleteTreeItem(line);
    else if (item)
        RemoveItem(0, *item);
    return item != nullptr;
}

CTreeItem* CTreeDiskWnd::NextCheckedItem(const CTreeItem& item) const
{
    for (CTreeItem* sibling : ItemList().ChildrenOf(item.Parent())) {
        if (sibling->m_nSelState != Check::Off)
            return sibling;
    }
    return nullptr;
}

} // namespace twstatus
