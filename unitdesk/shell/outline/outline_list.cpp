/*
 * Keeps a sorted tree of items and turns the open part of it into rows. Insertion searches the
 * siblings, places the item and indexes it by its first data; expansion asks for children through
 * a message and then gives them rows. Handlers may change the list while they answer, so
 * expanding, collapsing and checking hold the item by shared pointer and test after the question
 * that it is still there. An item on its way out passes through `ReleaseItem`, which settles who
 * keeps its data.
 */
#include "unitdesk/shell/outline/outline_list.h"

#include "platform/ui/application.h"
#include "unitdesk/shell/support/res_library.h"

namespace unitdesk {

using outline::Check;

namespace {

constexpr int kRoomAfterText = 2;

} // namespace

bool COutlineList::Create(std::uint32_t style, const QRect& rect, QWidget* owner, ui::Id controlId)
{
    if (!owner)
        return false;
    style_ = style;
    Attach(owner, rect, controlId, HasStyle(kOutlineExtendedSelection) ? ExtendedSelection : SingleSelection);
    setFont(GetNormalFont());
    return true;
}

void COutlineList::SetBitmaps(outline::BoxPictures boxes)
{
    boxes_ = std::move(boxes);
    RepaintRows();
}

// `searching` is passed on to the owner's comparison, which can so tell a lookup from a placement;
// without `kOutlineOwnerCompare` it has no effect.
outline::Tree::Place COutlineList::Search(const COutlineItem* parent, const COutlineItem& item, bool searching) const
{
    return Items().Search(parent, [&](const outline::Item& sibling) {
        if (!HasStyle(kOutlineOwnerCompare))
            return CompareByKindAndText(item, sibling);
        return ui::Send(this, WM_OL_COMPARE{.searching = searching,
                                            .item = &item,
                                            .sibling = static_cast<const COutlineItem*>(&sibling)});
    });
}

// When an equal sibling exists, `PlaceItem` returns that one: the new item is dropped and the
// index stays as it was. Items without first data get no index entry.
COutlineList::Inserted COutlineList::InsertItem(COutlineItem* parent, OutlineFields fields)
{
    const auto item = std::make_shared<COutlineItem>(std::move(fields));
    InheritCheck(*item, parent);
    auto* placed = static_cast<COutlineItem*>(PlaceItem(parent, Search(parent, *item, false), item));
    const bool isNew = placed == item.get();
    if (isNew && item->Data1())
        byData_.emplace(item->Data1().As<void>(), placed);
    return {placed, isNew};
}

// `level` only tells a root from a child: with a level of 3 the item still goes directly under the
// one in `parentRow`, whatever its depth. A row without an item gives an empty result.
COutlineList::Inserted COutlineList::AddItem(int level, int parentRow, OutlineFields fields)
{
    COutlineItem* parent = level > 0 ? GetItemAtRow(parentRow) : nullptr;
    if (level > 0 && !parent)
        return {};
    const Inserted inserted = InsertItem(parent, std::move(fields));
    if (inserted.isNew && parent && parent->IsExpanded() && inserted.item->Has(outline::kHasRow))
        RevealChildren(ShowRow(*inserted.item), parent->m_nChildren);
    return inserted;
}

int COutlineList::ShowRow(COutlineItem& item)
{
    UpdateExtent(item);
    return ShowItem(item);
}

int COutlineList::ShowRows(const std::vector<std::shared_ptr<outline::Item>>& items)
{
    int added = 0;
    // Skips items that a handler has removed meanwhile, and those whose row came from a nested
    // expansion, which has already counted them. With children a1, which expands itself to show
    // one leaf, and a2, the sum is 1 + 1 for a1 and 1 for a2, so 3.
    for (const auto& each : items) {
        auto* item = GetItemAt(static_cast<COutlineItem*>(each.get()));
        if (!item || item->IsShown())
            continue;
        // Rebuilding the rows from all items therefore leaves their parents marked as open.
        if (item->Parent())
            item->Parent()->Set(outline::kExpanded, true);
        const int row = ShowRow(*item);
        added += 1 + (item->Has(kAutoExpand) ? ExpandItem(row, item) : 0);
    }
    return added;
}

int COutlineList::ExpandItem(int row, COutlineItem* item)
{
    if (!item) {
        if (row != 0)
            return 0;
        ClearRows();
        const int added = ShowRows(Items().Descendants(nullptr));
        RevealChildren(0, added);
        return added;
    }

    // The owner may remove the item while it answers.
    const auto held = item->shared_from_this();
    if (!ItemAt(row) || !ui::Send(this, WM_OL_EXPAND{.row = row, .item = item}) || !item->IsShown())
        return 0;
    // Set only after the answer: while the item is still closed, `AddItem` makes no rows for the
    // children a handler adds, and `ShowRows` below makes and counts them.
    item->Set(outline::kExpanded, true);
    RepaintItem(item);
    // Owning copies, since a nested expansion can change the tree during the walk.
    std::vector<std::shared_ptr<outline::Item>> children;
    for (outline::Item* child : item->Children())
        children.push_back(child->shared_from_this());
    const int added = ShowRows(children);
    if (!children.empty())
        RevealChildren(row, item->m_nChildren);
    return added;
}

void COutlineList::CollapseItem(int row, COutlineItem* item)
{
    if (!item || !ItemAt(row))
        return;
    const ui::WaitCursor wait;
    const auto held = item->shared_from_this();
    ui::Send(this, WM_OL_COLLAPSE{.row = row, .item = item});
    if (GetItemAt(item))
        FoldItem(row, *item);
}

void COutlineList::SetItemCheck(int row, Check state)
{
    COutlineItem* item = GetItemAtRow(row);
    if (!item)
        return;
    const auto held = item->shared_from_this();
    if (!ui::Send(this, WM_OL_CHECKQUERY{.row = row, .item = item}) || !GetItemAt(item))
        return;
    const ui::WaitCursor wait;
    item->m_nSelState = state;
    PropagateCheck(*item);
    // All rows, because the change can reach items above and below this one.
    RepaintRows();
    ui::Send(this, WM_OL_CHECKED{.row = row, .item = item});
}

void COutlineList::DeleteItemRow(int row)
{
    if (outline::Item* item = ItemAt(row))
        RemoveItem(row, *item);
}

void COutlineList::ReleaseItem(int row, outline::Item& released)
{
    auto& item = static_cast<COutlineItem&>(released);
    if (item.Has(kForeignData) || ui::Send(this, WM_OL_KEEPDATA{.row = row, .item = &item}))
        item.DisownData();
    // Several items may share one address, so the entry is erased by item, not by key. The address
    // must still be readable after `DisownData`.
    const auto [first, last] = byData_.equal_range(item.Data1().As<void>());
    if (const auto entry = std::find_if(first, last, [&](auto& each) { return each.second == &item; }); entry != last)
        byData_.erase(entry);
}

COutlineItem* COutlineList::FindItem(const COutlineItem* parent, std::uint16_t key, const QString& text) const
{
    // The probe carries key and text alone, so an owner's comparison can rely on nothing else when
    // `searching` is true.
    return static_cast<COutlineItem*>(Search(parent, COutlineItem({.key = key, .text = text}), true).equal);
}

std::vector<COutlineItem*> COutlineList::ItemsWithData(const void* data1) const
{
    std::vector<COutlineItem*> items;
    for (auto [entry, last] = byData_.equal_range(data1); entry != last; ++entry)
        items.push_back(entry->second);
    // The hash index has no order of its own.
    std::ranges::sort(items, outline::Tree::Precedes);
    return items;
}

outline::RowLayout COutlineList::LayoutOf(const outline::Item& item) const
{
    return {item, kCellSize, HasStyle(kOutlineCheckBoxes)};
}

void COutlineList::UpdateExtent(const COutlineItem& item)
{
    const int width = LayoutOf(item).text + fontMetrics().horizontalAdvance(item.m_csText) + kRoomAfterText;
    SetHorizontalExtent(std::max(HorizontalExtent(), width));
}

void COutlineList::DrawItem(QPainter& painter, const outline::RowPaint& row) const
{
    const QColor textColour = row.selected ? Qt::white : palette().color(QPalette::ButtonText);
    DrawStandardRow(painter, row, LayoutOf(row.item), boxes_, palette(), textColour);
}

outline::RowParts COutlineList::PartsOf(const outline::Item& item) const
{
    const outline::RowLayout layout = LayoutOf(item);
    return {layout.expandBox, layout.checkBox, layout.picture + outline::kHorizontalMargin + kCellSize};
}

// Needs a row with an item: the pointer is used untested, here and in `ToggleCheck`.
void COutlineList::ToggleExpansion(int row)
{
    COutlineItem* item = GetItemAtRow(row);
    if (item->IsExpanded())
        CollapseItem(row, item);
    else
        ExpandItem(row, item);
}

void COutlineList::ToggleCheck(int row)
{
    // A partly checked item becomes checked.
    SetItemCheck(row, ItemAt(row)->m_nSelState == Check::On ? Check::Off : Check::On);
}

void COutlineList::keyboardSearch(const QString& typed)
{
    if (CurrentRow() != outline::kNoRow)
        View::keyboardSearch(typed);
}

CImageOutlineList::CImageOutlineList()
{
    SetBitmaps({.collapsed = LoadResBitmap(Bitmap::OutlineCollapsed),
                .expanded = LoadResBitmap(Bitmap::OutlineExpanded),
                .pressed = LoadResBitmap(Bitmap::OutlinePressed),
                .unchecked = LoadResBitmap(Bitmap::OutlineUnchecked),
                .checked = LoadResBitmap(Bitmap::OutlineChecked),
                .partlyChecked = LoadResBitmap(Bitmap::OutlinePartlyChecked)});
}

} // namespace unitdesk
