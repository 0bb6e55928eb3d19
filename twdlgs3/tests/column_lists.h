/*
 * Gives tests the cell texts of a column list in an open sheet, in row order, so that sorting,
 * filtering and selection can be compared as plain strings.
 */
#pragma once

#include "testing/operator/window.h"
#include "twstatus/controls/lists/col_list.h"

namespace twdlgs3 {

/// The list of the Sessions and Errors pages.
constexpr int kRecordList = 920;

inline twstatus::CJSColList& ListOf(const twtest::Window& sheet, int id = kRecordList)
{
    return *sheet.Get<twstatus::CJSColList>(id);
}

/// From top to bottom.
inline QStringList ColumnOf(const twtest::Window& sheet, int column, int id = kRecordList)
{
    QStringList cells;
    for (int row = 0; row < ListOf(sheet, id).List().GetCount(); ++row)
        cells << ListOf(sheet, id).GetCellText(row, column);
    return cells;
}

inline QString SelectedCell(const twtest::Window& sheet, int column)
{
    // The current position is passed on unchecked, so a row must be selected first.
    return ListOf(sheet).GetCellText(ListOf(sheet).List().GetCurSel(), column);
}

} // namespace twdlgs3
