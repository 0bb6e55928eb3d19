/*
 * Keeps two structures in step: a tree that owns the items and a row model that lists those on
 * show. Adding takes two steps, PlaceItem for the tree and ShowItem for the row, and removal
 * reports an item to ReleaseItem before the tree lets go of it. Row changes go through
 * DeferLayout, which postpones Qt's layout and remembers the top row in pendingTop_ until
 * doItemsLayout applies it.
 */
#include "common/outline/view.h"

#include "platform/ui/controls.h"

#include <QAbstractItemDelegate>
#include <QScrollBar>

namespace outline {

class View::Delegate final : public QAbstractItemDelegate {
public:
    explicit Delegate(View& view) : QAbstractItemDelegate(&view), view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const Item& item = *view_.ItemAt(index.row());
        painter->save();
        painter->setFont(view_.font());
        view_.DrawItem(*painter, {.row = index.row(),
                                  .item = item,
                                  .rect = option.rect,
                                  .selected = option.state.testFlag(QStyle::State_Selected),
                                  .focused = option.state.testFlag(QStyle::State_HasFocus),
                                  .boxPressed = view_.pressedBox_.lock().get() == &item});
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {std::max(view_.extent_, 1), view_.MeasureItem()};
    }

private:
    View& view_;
};

View::View()
{
    setModel(&rows_);
    // setItemDelegate takes no ownership; the delegate is deleted as a child of the view.
    setItemDelegate(new Delegate(*this));
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    // Makes the scroll bar's value a row number, which TopRow and SetTopRow rely on.
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerPixel);
}

void View::Attach(QWidget* owner, const QRect& rect, ui::Id controlId, SelectionMode mode)
{
    owner_ = owner;
    setParent(owner);
    setGeometry(rect);
    setSelectionMode(mode);
    ui::SetControlId(this, controlId);
}

int View::CurrentRow() const
{
    // Qt puts the caret on the first row when the focus arrives, without selecting it.
    const QModelIndex caret = currentIndex();
    return selectionMode() != SingleSelection || selectionModel()->isSelected(caret) ? caret.row() : kNoRow;
}

void View::SetCurrentRow(int row)
{
    if (ItemAt(row))
        selectionModel()->setCurrentIndex(rows_.index(row), QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->clear();
}

int View::TopRow() const
{
    return pendingTop_.value_or(verticalScrollBar()->value());
}

void View::SetTopRow(int row)
{
    // The scroll bar's range is stale until the layout has run, so the limit is worked out here:
    // with 30 rows and room for 10, the top row is at most 20.
    if (pendingTop_)
        pendingTop_ = std::clamp(row, 0, std::max(RowCount() - VisibleRows(), 0));
    else
        verticalScrollBar()->setValue(row);
}

void View::DeferLayout()
{
    // TopRow prefers a value that is already pending, so repeated calls before one layout keep the
    // first position.
    pendingTop_ = TopRow();
    scheduleDelayedItemsLayout();
}

void View::doItemsLayout()
{
    // Emptied before the layout, so that SetTopRow reaches the scroll bar again; the value is
    // applied afterwards, when the range fits the new rows.
    const std::optional<int> top = std::exchange(pendingTop_, {});
    QListView::doItemsLayout();
    if (top)
        verticalScrollBar()->setValue(*top);
}

void View::RevealChildren(int row, int children)
{
    // A window that has not been shown does not know its height yet.
    if (!isVisible())
        return;
    const int top = TopRow();
    const int visible = VisibleRows();
    // The row and its children need children + 1 rows. With room for 5 and 4 children, 5 - 4 - 1
    // is 0, so the row itself goes to the top.
    if (visible - children - 1 <= 0)
        SetTopRow(row);
    else if (top + visible < row + children)
        SetTopRow(top + visible - children - 2);
}

void View::SetHorizontalExtent(int width)
{
    if (std::exchange(extent_, width) != width)
        DeferLayout();
}

void View::RepaintItem(const Item* item)
{
    // The model stays silent, or QListView would lay out and paint all rows. A pending layout does that anyway.
    if (const int row = RowOf(item); row != kNoRow && !pendingTop_)
        QAbstractItemView::dataChanged(rows_.index(row), rows_.index(row));
}

int View::FindRowByChar(int start, QChar character) const
{
    for (int row = start; const Item* item = ItemAt(row); ++row) {
        if (item->ShownText().startsWith(character, Qt::CaseInsensitive))
            return row;
    }
    return kNoRow;
}

void View::InheritCheck(Item& item, const Item* parent)
{
    if (parent && parent->m_nSelState != Check::Partly)
        item.m_nSelState = parent->m_nSelState;
}

Item* View::PlaceItem(Item* parent, Tree::Place place, std::shared_ptr<Item> item)
{
    if (!place.equal)
        return tree_.Insert(parent, place.index, std::move(item));
    // The rejected item never joins the tree, yet the control is told of it as of any other that
    // goes.
    ReleaseItem(0, *item);
    return place.equal;
}

int View::ShowItem(Item& item, std::optional<int> row)
{
    if (item.IsShown())
        return RowOf(&item);
    // A named row beyond the end appends: 9 among 5 rows becomes 5.
    const int place = row ? std::clamp(*row, 0, RowCount()) : rows_.PlaceOf(item);
    rows_.Insert(place, item);
    DeferLayout();
    return place;
}

void View::HideItems(const std::vector<std::shared_ptr<Item>>& items)
{
    std::vector<int> rows;
    for (const auto& item : items) {
        if (item->IsShown())
            rows.push_back(RowOf(item.get()));
    }
    std::ranges::sort(rows);

    // Left to itself, Qt would select a neighbour in place of a row that goes.
    const bool caretGoes = std::ranges::binary_search(rows, currentIndex().row());
    // The caret is taken off before its row goes, and is put back below on the topmost row still
    // selected, without changing the selection.
    if (caretGoes)
        selectionModel()->clearCurrentIndex();
    while (!rows.empty()) {
        const int last = rows.back();
        int first = last + 1;
        // Gathers a run of adjacent rows from the bottom up, so that the smaller numbers still
        // waiting stay valid. Rows 2, 3, 4 and 7 go as 7 to 7, then as 2 to 4.
        for (; !rows.empty() && rows.back() == first - 1; rows.pop_back())
            --first;
        rows_.Remove(first, last);
        DeferLayout();
    }
    if (const QModelIndexList selected = caretGoes ? selectedIndexes() : QModelIndexList(); !selected.isEmpty())
        selectionModel()->setCurrentIndex(*std::min_element(selected.begin(), selected.end()),
                                          QItemSelectionModel::NoUpdate);
}

void View::ClearRows()
{
    rows_.Clear();
    DeferLayout();
    // Must follow DeferLayout, which has just stored the old top row; this replaces it with 0.
    SetTopRow(0);
}

void View::FoldItem(int row, Item& item)
{
    item.Set(kExpanded, false);
    RepaintItem(&item);
    auto descendants = tree_.Descendants(&item);
    HideItems(descendants);
    // From the back, each item comes after its own descendants, so a parent is judged once their
    // fate is settled.
    for (; !descendants.empty(); descendants.pop_back()) {
        Item& last = *descendants.back();
        last.Set(kExpanded | kHasRow, false);
        if (last.m_nSelState == Check::Off && !last.Has(kKeepOnCollapse) && last.m_nChildren == 0)
            RemoveItem(row, last);
    }
}

void View::RemoveItem(int row, Item& item)
{
    if (!tree_.Contains(&item))
        return;
    // The shared pointers keep the whole branch alive, `item` included, whatever ReleaseItem
    // erases meanwhile. Hence membership is checked again before each use of the tree.
    auto branch = tree_.Descendants(&item);
    branch.insert(branch.begin(), item.shared_from_this());
    for (const auto& member : branch) {
        if (tree_.Contains(member.get()))
            ReleaseItem(row, *member);
    }
    HideItems(branch);
    if (tree_.Contains(&item))
        tree_.Erase(item);
}

void View::RemoveAllItems()
{
    for (const auto& item : tree_.Descendants(nullptr)) {
        if (tree_.Contains(item.get()))
            ReleaseItem(0, *item);
    }
    // The rows go first, as they refer to items that the tree owns.
    ClearRows();
    tree_.Clear();
}

} // namespace outline
