// The owner's data on items that it knows only by name, and the loading of categories that are checked unopened.

#include "twsnapin/network/product/product.h"
#include "twsnapin/network/servers/server_lists.h"
#include "twstatus/app/support/resources.h"
#include "twstatus/app/tree/item_paths.h"
#include "twstatus/app/tree/loaders/tree_loader.h"

namespace twstatus {

using enum TreeNodeKind;
using outline::ItemData;

namespace {

bool Replace(CTreeItem* item, ItemData CTreeItem::*block, ItemData data)
{
    if (item)
        item->*block = std::move(data);
    return item != nullptr;
}

twnet::StringList ServersOfCategory(const CTreeDiskWnd& tree)
{
    if (twnet::TWCONFIGURATION(twnet::ConfigurationItem::FsAdvertisements))
        return {tree.ServerName()};
    if (tree.HasOption(kOptionLoggedInOnly))
        return twnet::NWEXPANDTWSERVERLOGGEDLIST().value_or(twnet::StringList());
    return twnet::NWEXPANDTWSERVERLIST();
}

} // namespace

CTreeItem* CTreeDiskWnd::FindByText(TreeNodeKind kind, std::string_view text, std::size_t length) const
{
    const std::size_t compared = length != 0 ? length : text.npos;
    return FindFirst([&](const CTreeItem& item) {
        return KindOf(item) == kind && TextOf(item).substr(0, compared) == text.substr(0, compared);
    });
}

bool CTreeDiskWnd::SetItemDataByText(TreeNodeKind kind, std::string_view text, ItemData data)
{
    return Replace(FindByText(kind, text, 0), &CTreeItem::m_pvData, std::move(data));
}

bool CTreeDiskWnd::SetItemData2ByText(TreeNodeKind kind, std::string_view text, std::size_t length, ItemData data)
{
    return Replace(FindByText(kind, text, length), &CTreeItem::m_pvData2, std::move(data));
}

ItemData CTreeDiskWnd::GetItemDataByText(TreeNodeKind kind, std::string_view text, std::size_t length) const
{
    const CTreeItem* item = FindByText(kind, text, length);
    return item ? item->m_pvData : ItemData();
}

ItemData CTreeDiskWnd::GetItemData2ByText(TreeNodeKind kind, std::string_view text, std::size_t length) const
{
    const CTreeItem* item = FindByText(kind, text, length);
    return item ? item->m_pvData2 : ItemData();
}

bool CTreeDiskWnd::SetVolumeData(std::string_view server, std::string_view volume, TWDDISK disk)
{
    CTreeItem* found = FindFirst([&](const CTreeItem& item) {
        return IsItemNamed(item, volume, Volume) && item.Parent() && IsItemNamed(*item.Parent(), server, Server);
    });
    return Replace(found, &CTreeItem::m_pvData2, std::make_unique<TWDDISK>(std::move(disk)));
}

int CTreeDiskWnd::FillCheckedCategories()
{
    const int before = ItemList().GetCount();
    const auto fill = [this](Text text, TreeNodeKind kind, const auto& load) {
        CTreeItem* category = FindItemByText(LoadName(text), kind).item;
        if (!category || category->m_nSelState != outline::Check::On)
            return;
        load(category);
        if (category->IsExpanded())
            ShowChildren(*category);
    };
    fill(Text::TreeServers, ServerCategory, [this](CTreeItem* category) {
        for (const std::string& name : ServersOfCategory(*this)) {
            CTreeItem& server = PlaceChild(category, NodeFields(Server, TreePicture::TreeServer, name));
            TreeSelection().ResolveItemContext(server, server_);
        }
    });
    fill(Text::TreeDSTrees, DSTreeCategory, [this](CTreeItem* category) { TreeLoader(*this, category).ListDSTrees(); });
    return ItemList().GetCount() - before;
}

} // namespace twstatus
