#pragma once

#include "twstatus/controls/lists/col_row.h"

#include <QAbstractListModel>

namespace twstatus {

/// The columns from which rows take their keys.
struct KeyColumns {
    int primary = 0;
    int secondary = kNoColumn;
};

/// The rows of a column list, in their order. Rows with equal keys stay in the order in which they stood or came.
class RowModel final : public QAbstractListModel {
public:
    RowModel(const ColumnLayout& layout, QObject* parent) : QAbstractListModel(parent), layout_(layout) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    /// A row reads as its visible cells, joined by tabs.
    QVariant data(const QModelIndex& index, int role) const override;

    /// Null when there is no such row. Good until a row is added.
    CJSColRow* Find(int row);
    void RowChanged(int row) { emit dataChanged(index(row), index(row)); }

    /// Places the row by the rules of the last `Sort`, and gives its index.
    int InsertSorted(CJSColRow row, KeyColumns keys);
    void InsertAt(int index, CJSColRow row);
    void Remove(int index);
    void Clear();
    /// Takes every row's keys anew and orders the rows by them. The selection and the caret go with their rows.
    void Sort(KeyColumns keys, const SortRules& rules);

private:
    using Slot = std::uint32_t;

    const ColumnLayout& layout_;
    SortRules rules_;
    // Rows stay in their slots, so that placing one among thousands moves only small numbers.
    std::vector<CJSColRow> slots_;
    std::vector<Slot> freeSlots_;
    std::vector<Slot> order_;
};

} // namespace twstatus
