/*
 * Keeps the tree's items and the rows that show them in step. Items are placed first, sorted or at
 * a given spot, and get rows when their branch is open. Expanding, collapsing, checking and
 * freeing each send a hook message to the window itself, whose handler may add or remove items, so
 * the code holds the item and checks that it is still there before going on.
 */
#include "twstatus/controls/tree/tree_window.h"

#include "platform/base/text.h"
#include "platform/ui/resources.h"
#include "twres/ids.h"

#include <QKeyEvent>

namespace twstatus {

using outline::Check;

namespace {

constexpr int kFontHeight = 11;
constexpr int kLargeJobFontHeight = 15;

// One setting for all trees in the process.
bool sortNewItems = true;

outline::BoxPictures LoadBoxes()
{
    using twres::Bitmap;
    const ui::Resources& library = twres::Resources();
    return {library.Bitmap(Bitmap::TreeCollapsed),  library.Bitmap(Bitmap::TreeExpanded),
            library.Bitmap(Bitmap::TreePressed),    library.Bitmap(Bitmap::TreeUnselected),
            library.Bitmap(Bitmap::TreeSelected),   library.Bitmap(Bitmap::TreePartlySelected),
            library.Bitmap(Bitmap::TreeUnavailable)};
}

} // namespace

// `unit_` is measured from a picture in `boxes_`, so `boxes_` must stay declared before it.
CTreeWnd::CTreeWnd() : boxes_(LoadBoxes()), unit_(boxes_.collapsed.deviceIndependentSize().toSize())
{
    // Each new tree turns sorting on again, for the trees that already exist too.
    SetTreeSortMode(true);
    QFont textFont = font();
    textFont.setPixelSize(base::IsDoubleByteSystem() ? kLargeJobFontHeight : kFontHeight);
    setFont(textFont);
}

bool CTreeWnd::CreateTreeWnd(std::uint32_t style, const QRect& rect, QWidget* owner, ui::Id controlId)
{
    if (!owner)
        return false;
    style_ = style;
    // Extended selection wins when both styles are set.
    const SelectionMode unlessExtended = HasStyle(kTreeMultipleSelection) ? MultiSelection : SingleSelection;
    Attach(owner, rect, controlId, HasStyle(kTreeExtendedSelection) ? ExtendedSelection : unlessExtended);
    return true;
}

void CTreeWnd::SetTreeSortMode(bool sorted)
{
    sortNewItems = sorted;
}

outline::Tree::Place CTreeWnd::EndOf(const CTreeItem* parent) const
{
    return {static_cast<int>(Items().ChildrenOf(parent).size())};
}

CTreeWnd::Added CTreeWnd::AddTreeItem(CTreeItem* parent, TreeFields fields)
{
    const auto item = std::make_shared<CTreeItem>(std::move(fields));
    InheritCheck(*item, parent);
    const auto compare = [&](const outline::Item& sibling) {
        if (!HasStyle(kTreeOwnerCompare))
            return CompareByKindAndText(*item, sibling);
        return ui::Send(this, WM_TREECOMPARE{.item = item.get(), .sibling = static_cast<const CTreeItem*>(&sibling)});
    };
    // The search also finds duplicates, which a plain place at the end does not.
    outline::Item* placed = PlaceItem(parent, sortNewItems ? Items().Search(parent, compare) : EndOf(parent), item);
    // For a duplicate, `placed` is the item already in the tree, so the pointers differ and
    // `added` is false.
    return {static_cast<CTreeItem*>(placed), placed == item.get()};
}

int CTreeWnd::InsertTreeItem(int level, int parentLine, TreeFields fields)
{
    // At level 0 the parent line is ignored and the item becomes a root.
    CTreeItem* parent = level > 0 ? GetTreeItem(parentLine) : nullptr;
    if (level > 0 && !parent)
        return kNoLine;
    const auto [item, added] = AddTreeItem(parent, std::move(fields));
    // The item may well be in the tree, but it has no line to report while its parent is closed. A
    // root gets its row from `ExpandBranch(0, nullptr)`.
    if (!added || !parent || !parent->IsExpanded() || !item->Has(outline::kHasRow))
        return 0;
    const int line = ShowItem(*item);
    RevealChildren(line, parent->m_nChildren);
    return line;
}

CTreeItem* CTreeWnd::PlaceBehind(CTreeItem* previous, int level, std::shared_ptr<CTreeItem> item)
{
    // Deeper than the item before it means a child of that item, whatever the difference in
    // levels.
    if (!previous || level > previous->m_nLevel)
        return static_cast<CTreeItem*>(PlaceItem(previous, {}, std::move(item)));
    // Behind an item at level 3, a new one for level 1 climbs two parents and goes right after the
    // ancestor it reaches.
    while (previous->m_nLevel > level && previous->Parent())
        previous = previous->Parent();
    const int index = Items().IndexAmongSiblings(*previous) + 1;
    return static_cast<CTreeItem*>(PlaceItem(previous->Parent(), {index}, std::move(item)));
}

CTreeItem* CTreeWnd::AppendTreeItem(int line, int level, int parentLine, TreeFields fields)
{
    const auto item = std::make_shared<CTreeItem>(std::move(fields));
    CTreeItem* parent = level > 0 ? GetTreeItem(parentLine) : nullptr;
    // The parent has no row to be found by, so `line` is taken as a count of items from the head;
    // past the end, the last item serves.
    if (level > 0 && !parent) {
        CTreeItem* previous = ItemList().GetHead();
        StepPosition(previous, line);
        PlaceBehind(previous ? previous : ItemList().GetTail(), level, item);
    } else {
        InheritCheck(*item, parent);
        PlaceItem(parent, EndOf(parent), item);
    }
    // The new row is shown at once, so the parent must count as open. The expand hook is not
    // asked.
    if (item->Parent())
        item->Parent()->Set(outline::kExpanded, true);
    ShowItem(*item, line);
    return item.get();
}

CTreeItem* CTreeWnd::AppendItemCopy(const CTreeItem& item)
{
    CTreeItem* copy = PlaceBehind(ItemList().GetTail(), item.m_nLevel, std::make_shared<CTreeItem>(item));
    ui::Send(this, WM_TREEITEMAPPENDED{.item = copy});
    return copy;
}

void CTreeWnd::DeleteTreeItem(int line)
{
    CTreeItem* item = GetTreeItem(line);
    if (!item)
        return;
    // Must come before the removal, while the item still leads to its parent and is counted among
    // the children.
    if (CTreeItem* parent = item->Parent(); parent && parent->m_nChildren == 1)
        parent->Set(outline::kExpanded, false);
    RemoveItem(line, *item);
}

void CTreeWnd::ReleaseItem(int line, outline::Item& released)
{
    auto& item = static_cast<CTreeItem&>(released);
    if (ui::Send(this, WM_TREEFREEITEM{.line = line, .item = &item})) {
        // The hook has taken the blocks over, so the item must let go of them or they would be
        // freed twice.
        for (outline::ItemData* block : {&item.m_pvData, &item.m_pvData2, &item.m_pvData3})
            block->Disown();
    }
}

std::int32_t CTreeWnd::ExpandBranch(int line, CTreeItem* item)
{
    if (!item && line == 0) {
        ClearRows();
        for (const auto& each : Items().Descendants(nullptr)) {
            ShowItem(*each);
            if (each->m_nChildren > 0)
                each->Set(outline::kExpanded, true);
        }
        return 1;
    }
    if (!item || !ItemAt(line) || item->Has(kNeverExpands))
        return 0;

    // The hook may remove the item.
    const auto held = item->shared_from_this();
    const std::int32_t answer = ui::Send(this, WM_TREEEXPAND{.line = line, .item = item});
    // An item that the hook removed is kept alive by `held`, but it has no row any more and so
    // cannot be opened.
    if (answer == 0 || !item->IsShown())
        return 0;
    item->Set(outline::kExpanded, true);
    RepaintItem(item);
    // Children left from an earlier collapse get rows too, beside those that the hook has just
    // added.
    for (outline::Item* child : item->Children())
        ShowItem(*child);
    if (item->m_nChildren > 0)
        RevealChildren(line, item->m_nChildren);
    // This is the hook's own number, which need not equal the count of children.
    return answer;
}

bool CTreeWnd::CollapseBranch(int line, CTreeItem* item)
{
    if (!item || !ItemAt(line) || item->Has(kNeverExpands))
        return false;
    const auto held = item->shared_from_this();
    ui::Send(this, WM_TREECOLLAPSE{.line = line, .item = item});
    // Folds only when the item outlived the hook.
    if (GetItemAtPos(item))
        FoldItem(line, *item);
    return true;
}

void CTreeWnd::SetItemSelState(int line, Check state)
{
    CTreeItem* item = GetTreeItem(line);
    if (!item)
        return;
    const auto held = item->shared_from_this();
    if (!ui::Send(this, WM_TREESELCHANGING{.line = line, .item = item}) || !item->IsShown())
        return;
    item->m_nSelState = state;
    // The row is looked up afresh, since the hook may have moved it by adding or removing lines.
    RefreshSelState(RowOf(item));
    ui::Send(this, WM_TREESELCHANGED{.line = line, .item = item});
}

void CTreeWnd::RefreshSelState(int line)
{
    if (CTreeItem* item = GetTreeItem(line)) {
        PropagateCheck(*item);
        RepaintRows();
    }
}

void CTreeWnd::ToggleExpansion(int line)
{
    // The line must have an item, here and in `ToggleCheck`; neither tests for null.
    if (CTreeItem* item = GetTreeItem(line); item->IsExpanded())
        CollapseBranch(line, item);
    else
        ExpandBranch(line, item);
}

void CTreeWnd::ToggleCheck(int line)
{
    // A partly checked item is turned on, not off.
    SetItemSelState(line, GetTreeItem(line)->m_nSelState == Check::On ? Check::Off : Check::On);
}

void CTreeWnd::keyReleaseEvent(QKeyEvent* event)
{
    // A held key acts once, on its real release, and not while a widget has grabbed the mouse.
    if (event->isAutoRepeat() || mouseGrabber())
        return;
    const int key = event->key();
    // Shift+Tab can arrive as Backtab or as Tab with Shift, so both are tested before plain Tab.
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && event->modifiers().testFlag(Qt::ShiftModifier)))
        ui::Send(Owner(), WM_TREETABPREV{});
    else if (key == Qt::Key_Tab)
        ui::Send(Owner(), WM_TREETABNEXT{});
    else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && skipNextEnter_)
        skipNextEnter_ = false;
    else
        View::keyReleaseEvent(event);
}

} // namespace twstatus
