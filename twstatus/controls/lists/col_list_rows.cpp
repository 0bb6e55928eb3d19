// The column list's operations on rows, their selection and their marks.

#include "platform/ui/controls.h"
#include "twstatus/controls/lists/col_list.h"

#include <QScrollBar>

namespace twstatus {

int CJSColList::InsertEmptyRow(int index)
{
    // Three columns get two tabs, so that every cell exists and SetCellText can fill it.
    return list_->InsertRowAt(index, QString(layout_.Count() - 1, u'\t'));
}

int CJSColList::DeleteRow(int row)
{
    if (!Find(row))
        return kListError;
    // Qt would hand the one selection on to a neighbour.
    if (!list_->SelectsMany() && list_->currentIndex().row() == row)
        list_->selectionModel()->clearCurrentIndex();
    list_->rows_->Remove(row);
    if (list_->GetCount() == 0)
        DeleteAllRows();
    return list_->GetCount();
}

void CJSColList::DeleteAllRows()
{
    list_->rows_->Clear();
    list_->horizontalScrollBar()->setValue(0);
}

int CJSColList::SetRowData(int row, RowData value)
{
    if (!Find(row))
        return kListError;
    Find(row)->data = value;
    return 0;
}

RowData CJSColList::GetRowData(int row) const
{
    // A stored value equal to kListError looks the same as a missing row.
    return Find(row) ? Find(row)->data : kListError;
}

QString CJSColList::GetRowText(int row) const
{
    return Find(row) ? Find(row)->text : QString();
}

QString CJSColList::GetCellText(int row, int column) const
{
    return layout_.IsColumn(column) ? CellOf(GetRowText(row), column).toString() : QString();
}

int CJSColList::SetRowText(int row, const QString& text, bool resort)
{
    if (!Find(row))
        return kListError;
    // Only the text changes here. Without a resort the row keeps its place and the keys from its
    // last sorting.
    Find(row)->text = text;
    if (resort)
        list_->RebuildSortedRows();
    else
        list_->rows_->RowChanged(row);
    return row;
}

int CJSColList::SetCellText(int row, int column, const QString& text, bool resort)
{
    // A missing row gives empty text, for which WithCell gives nothing, so the check below covers
    // it too.
    const QString before = GetRowText(row);
    const auto after = WithCell(before, column, layout_.Count(), text);
    if (!layout_.IsColumn(column) || !after)
        return kListError;
    // Unchanged text skips the repaint and the sort, except in the last column, which is always
    // written.
    if (column < layout_.Count() - 1 && *after == before)
        return row;
    return SetRowText(row, *after, resort);
}

int CJSColList::SetCellPicture(int row, int column, const QPixmap& picture, const QPixmap& mask)
{
    // Gives 0 and not an error, even for a missing row, so callers need not know the style.
    if (!layout_.Has(CLS_PICTURES))
        return 0;
    CJSColRow* target = Find(row);
    if (!target || !layout_.IsColumn(column))
        return kListError;
    if (target->takesPictures) {
        const auto slot = static_cast<std::size_t>(column);
        // Grows the vector but never shrinks it: a first picture in column 3 makes four slots, the
        // first three null and passed over when drawn.
        target->pictures.resize(std::max(target->pictures.size(), slot + 1));
        target->pictures[slot] = {picture, mask};
        list_->rows_->RowChanged(row);
    }
    return 0;
}

int CJSColList::SetRowSel(bool select, int row)
{
    // On an empty list, -1 becomes the range 0 to -1, which SelectRowRange refuses with
    // kListError.
    return row == -1 ? SelectRowRange(select, 0, list_->GetCount() - 1) : SelectRowRange(select, row, row);
}

int CJSColList::SelectRowRange(bool select, int first, int last)
{
    if (!list_->SelectsMany() || !Find(first) || !Find(last))
        return kListError;
    // Adds to or takes from the selection, and leaves the rows outside the range as they are. Both
    // ends belong to the range.
    list_->selectionModel()->select(QItemSelection(list_->IndexOf(first), list_->IndexOf(last)),
                                    select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    return 0;
}

int CJSColList::GetSelRowCount() const
{
    return list_->SelectsMany() ? static_cast<int>(GetSelRows().size()) : kListError;
}

std::vector<int> CJSColList::GetSelRows() const
{
    return list_->SelectsMany() ? list_->SelectedRows() : std::vector<int>();
}

int CJSColList::GetCaretRow() const
{
    return list_->currentIndex().row();
}

int CJSColList::SetCaretRow(int row, bool scroll)
{
    if (!Find(row))
        return kListError;
    // The view scrolls to a new current row by itself unless this is off. NoUpdate then moves the
    // caret without touching the selection.
    list_->setAutoScroll(scroll);
    list_->selectionModel()->setCurrentIndex(list_->IndexOf(row), QItemSelectionModel::NoUpdate);
    list_->setAutoScroll(true);
    return 0;
}

bool CJSColList::GetRowMark(int row) const
{
    return Find(row) && Find(row)->mark;
}

bool CJSColList::SetRowMark(int row, bool mark)
{
    if (!layout_.HasMarks() || !Find(row))
        return false;
    const bool old = std::exchange(Find(row)->mark, mark);
    list_->rows_->RowChanged(row);
    return old;
}

void CJSColList::ToggleRowMark(int row)
{
    if (!layout_.HasMarks() || !Find(row))
        return;
    const bool mark = !GetRowMark(row);
    SetRowMark(row, mark);
    // Sent after the mark is stored, so a handler that calls GetRowMark sees the new value.
    // SetRowMark by itself sends nothing.
    Tell(WM_COLLISTMARK{.control = ui::ControlId(this), .mark = mark});
}

} // namespace twstatus
