/*
 * Keeps the rows of a list in `slots_` and their sequence in `order_`, which maps a row number to
 * a slot. Inserting, removing and sorting shift entries of `order_`, while each row stays in its
 * slot; emptied slots wait in `freeSlots_` for the next insertion. `InsertSorted` relies on the
 * rules that the last `Sort` stored.
 */
#include "twstatus/controls/lists/row_model.h"

#include <algorithm>

namespace twstatus {
namespace {

void TakeKeys(CJSColRow& row, KeyColumns keys)
{
    row.primary = SortKey(CellOf(row.text, keys.primary));
    row.secondary = SortKey(CellOf(row.text, keys.secondary));
}

} // namespace

int RowModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a row has no children.
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const QString& text = slots_[order_[static_cast<std::size_t>(index.row())]].text;
    QStringList cells;
    for (int column = 0; column < layout_.Count(); ++column) {
        // Columns of no width are left out, so "FS2\t3\tc" with a hidden third column reads
        // "FS2\t3".
        if (layout_[column].width > 0)
            cells << CellOf(text, column).toString();
    }
    return cells.join(u'\t');
}

CJSColRow* RowModel::Find(int row)
{
    return row >= 0 && row < rowCount() ? &slots_[order_[static_cast<std::size_t>(row)]] : nullptr;
}

int RowModel::InsertSorted(CJSColRow row, KeyColumns keys)
{
    TakeKeys(row, keys);
    // A binary search, which needs the rows to be in order under `rules_`. With `<= 0` it passes
    // equal rows: a 2 put among ascending 1, 2, 2, 3 gets index 3.
    const auto place =
        std::ranges::partition_point(order_, [&](Slot slot) { return CompareRows(slots_[slot], row, rules_) <= 0; });
    const int index = static_cast<int>(place - order_.begin());
    InsertAt(index, std::move(row));
    return index;
}

void RowModel::InsertAt(int index, CJSColRow row)
{
    beginInsertRows({}, index, index);
    // With no slot free, a new one is made and listed as free, so both cases continue alike.
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<Slot>(slots_.size()));
        slots_.emplace_back();
    }
    slots_[freeSlots_.back()] = std::move(row);
    order_.insert(order_.begin() + index, freeSlots_.back());
    freeSlots_.pop_back();
    endInsertRows();
}

void RowModel::Remove(int index)
{
    beginRemoveRows({}, index, index);
    const auto place = order_.begin() + index;
    // Drops the row's contents now; the empty slot itself is kept for reuse until `Clear`.
    slots_[*place] = {};
    freeSlots_.push_back(*place);
    order_.erase(place);
    endRemoveRows();
}

void RowModel::Clear()
{
    beginResetModel();
    slots_.clear();
    freeSlots_.clear();
    order_.clear();
    endResetModel();
}

void RowModel::Sort(KeyColumns keys, const SortRules& rules)
{
    emit layoutAboutToBeChanged();
    // The old sequence is needed below to tell which slot a held index meant.
    const std::vector<Slot> before = order_;
    rules_ = rules;
    for (const Slot slot : order_)
        TakeKeys(slots_[slot], keys);
    std::ranges::stable_sort(order_, [this](Slot a, Slot b) { return CompareRows(slots_[a], slots_[b], rules_) < 0; });

    // Sized by slots, not rows, as slots may be free; those entries are not read. If the order
    // goes from 0, 1, 2 to 2, 0, 1, an index held on row 0 means slot 0 and moves to row 1.
    std::vector<int> rowOfSlot(slots_.size());
    for (int row = 0; const Slot slot : order_)
        rowOfSlot[slot] = row++;
    // Read only after `layoutAboutToBeChanged`, on which Qt's selection model turns its selection
    // into persistent indexes.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    for (const QModelIndex& held : from)
        to << index(rowOfSlot[before[static_cast<std::size_t>(held.row())]]);
    changePersistentIndexList(from, to);
    emit layoutChanged();
}

} // namespace twstatus
