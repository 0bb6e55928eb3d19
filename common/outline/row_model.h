#pragma once

#include "common/outline/item.h"

#include <QAbstractListModel>

namespace outline {

constexpr int kNoRow = -1;

/// The items that have rows, with their texts for whoever reads the list without seeing it.
class RowModel final : public QAbstractListModel {
public:
    int Count() const { return static_cast<int>(rows_.size()); }
    /// Null outside the rows.
    Item* At(int row) const { return row >= 0 && row < Count() ? rows_[row] : nullptr; }
    int RowOf(const Item* item) const;
    /// The row that the item has or would get in tree order.
    int PlaceOf(const Item& item) const;

    void Insert(int row, Item& item);
    void Remove(int first, int last);
    void Clear();

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count(); }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    static void Mark(Item& item, bool shown);

    std::vector<Item*> rows_;
};

} // namespace outline
