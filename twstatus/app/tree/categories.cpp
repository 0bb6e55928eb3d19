// The top level of the network tree: one item for each category, or a flat list of their contents.

#include "platform/ui/application.h"
#include "twsnapin/util/product_ini.h"
#include "twstatus/app/support/resources.h"
#include "twstatus/app/tree/loaders/tree_loader.h"

namespace twstatus {

using enum TreeNodeKind;

namespace {

// Ties a category's bit to the item that stands for it. Text and kind together are also how the
// item is found again for removal or for its check mark. This workstation has no entry, as its
// text and kind depend on the tree's settings.
struct CategoryRoot {
    TreeCategory category;
    TreeNodeKind kind;
    TreePicture picture;
    Text text;
};

/// In the order in which a checked one is looked for.
constexpr CategoryRoot kCategoryRoots[] = {
    {kCategoryNetworks, NetworkCategory, TreePicture::TreeNetworks, Text::TreeNetworks},
    {kCategoryGroups, GroupCategory, TreePicture::TreeGroups, Text::TreeGroups},
    {kCategoryAgentWorkstations, AgentWorkstationCategory, TreePicture::TreeAgentWorkstations,
     Text::TreeAgentWorkstations},
    {kCategoryServers, ServerCategory, TreePicture::TreeServers, Text::TreeServers},
    {kCategoryDSTrees, DSTreeCategory, TreePicture::TreeDSTrees, Text::TreeDSTrees},
    {kCategoryOther, OtherCategory, TreePicture::TreeServers, Text::TreeOtherSources},
    {kCategoryAgentHosts, AgentHostCategory, TreePicture::TreeAgentHosts, Text::TreeAgentHosts},
};

} // namespace

std::string CTreeDiskWnd::LocalMachineText() const
{
    // The root is looked up by this text, so the option must be the same then as when the root was
    // added.
    return LoadName(HasOption(kOptionLocalDrivesText) ? Text::TreeLocalDrives : Text::TreeThisWorkstation);
}

// True if the root was added; callers use a false result to fall back on the networks.
bool CTreeDiskWnd::AddLocalMachineRoot(std::uint16_t categories)
{
    if (!HasOption(kOptionLocalRoot) || !(categories & kCategoryLocalMachine))
        return false;
    TreeLoader(*this, nullptr).AddLocalMachine();
    return true;
}

void CTreeDiskWnd::AddCategoryRoots(std::uint16_t categories)
{
    // Without a root of its own, this workstation is found under the networks.
    if (!AddLocalMachineRoot(categories) && (categories & kCategoryLocalMachine))
        categories |= kCategoryNetworks;
    for (const CategoryRoot& root : kCategoryRoots) {
        if (categories & root.category)
            AddNodeChild(0, 0, NodeFields(root.kind, root.picture, LoadName(root.text)));
    }
}

void CTreeDiskWnd::RemoveCategoryRoots(std::uint16_t categories)
{
    if (categories & kCategoryLocalMachine)
        RemoveItemByText(LocalMachineText(), GetLocalMachineKind());
    for (const CategoryRoot& root : kCategoryRoots) {
        if (categories & root.category)
            RemoveItemByText(LoadName(root.text), root.kind);
    }
}

void CTreeDiskWnd::SetCategories(std::uint16_t categories)
{
    // Just the difference is touched, so roots in both sets keep their state. Going from
    // categories A and B to B and C removes A, adds C and leaves B alone. Both calls need the old
    // value, which is replaced afterwards.
    RemoveCategoryRoots(categories_ & ~categories);
    AddCategoryRoots(categories & ~categories_);
    categories_ = categories;
    ShowAllItems();
}

TreeNodeKind CTreeDiskWnd::FindCategoryRoot(std::uint16_t categories) const
{
    // A root that is not in the tree counts as unchecked, and a partly checked one as checked.
    const auto isChecked = [this](std::string_view text, TreeNodeKind kind) {
        const CTreeItem* item = FindItemByText(text, kind).item;
        return item && item->m_nSelState != outline::Check::Off;
    };
    // Leaves what the caller asks for and the tree has. Agent hosts are taken out, so the last
    // entry of the table is never the answer.
    categories &= categories_ & ~kCategoryAgentHosts;
    if (isChecked(LocalMachineText(), GetLocalMachineKind())) {
        if (categories & kCategoryLocalMachine)
            return GetLocalMachineKind();
        // This workstation is checked but was not asked for, so the networks are ruled out as well
        // and the search goes on with the other roots.
        categories &= ~kCategoryNetworks;
    }
    for (const CategoryRoot& root : kCategoryRoots) {
        if ((categories & root.category) && isChecked(LoadName(root.text), root.kind))
            return root.kind;
    }
    return None;
}

void CTreeDiskWnd::FillFlatList(std::uint16_t categories)
{
    if (HasOption(kOptionCheckedOnly))
        return;
    const ui::WaitCursor wait;
    TreeLoader top(*this, nullptr);
    // The root is tried only if the tree's server is the local one. If it is added, the
    // workstations are not listed, even when the networks were asked for.
    const bool hasLocalRoot = twnet::NWISLOCALSTRING(server_) && AddLocalMachineRoot(categories);
    if (!hasLocalRoot && (categories & (kCategoryNetworks | kCategoryLocalMachine)))
        top.ListKnownWorkstations();
    if (categories & kCategoryGroups)
        top.ListServerDirectory();
    if (categories & kCategoryAgentWorkstations)
        top.ListAgentWorkstations();
    // Listing the file servers replaces both narrower lists, so the bits for product servers and
    // trees have no effect here.
    if (categories & kCategoryFileServers) {
        top.ListFileServers();
    } else {
        if (categories & kCategoryServers)
            top.ListProductServers();
        if (categories & kCategoryDSTrees)
            top.ListDSTrees();
    }
    if (categories & kCategoryAgentHosts)
        top.ListAgentHosts();
}

} // namespace twstatus
