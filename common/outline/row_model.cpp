/*
 * Keeps the items that have rows in one flat list and wraps each change in Qt's begin and end
 * calls, so that attached views follow it. A mark in the item mirrors its presence in the list,
 * which lets `RowOf` turn away an item without a row before searching.
 */
#include "common/outline/row_model.h"

#include "common/outline/tree.h"

namespace outline {

int RowModel::RowOf(const Item* item) const
{
    if (!item || !item->shown_)
        return kNoRow;
    // The place may be one past the last row; `At` then gives null, which cannot equal the item.
    if (const int row = PlaceOf(*item); At(row) == item)
        return row;
    // Only rows that were put at an index of the caller's choice can be out of tree order.
    const auto found = std::ranges::find(rows_, item);
    return found == rows_.end() ? kNoRow : static_cast<int>(found - rows_.begin());
}

int RowModel::PlaceOf(const Item& item) const
{
    // Bisection finds the first row that does not precede the item, or the row count when all do.
    return static_cast<int>(std::ranges::lower_bound(rows_, &item, Tree::Precedes) - rows_.begin());
}

void RowModel::Insert(int row, Item& item)
{
    beginInsertRows({}, row, row);
    rows_.insert(rows_.begin() + row, &item);
    Mark(item, true);
    endInsertRows();
}

void RowModel::Remove(int first, int last)
{
    beginRemoveRows({}, first, last);
    // The marks are written through the row pointers, so the items must still exist when their
    // rows go.
    for (int row = first; row <= last; ++row)
        Mark(*rows_[row], false);
    rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
    endRemoveRows();
}

void RowModel::Clear()
{
    beginResetModel();
    for (Item* item : rows_)
        Mark(*item, false);
    rows_.clear();
    endResetModel();
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    const Item* item = At(index.row());
    return item && role == Qt::DisplayRole ? item->ShownText() : QVariant();
}

void RowModel::Mark(Item& item, bool shown)
{
    item.shown_ = shown;
    item.Set(kHasRow, shown);
}

} // namespace outline
