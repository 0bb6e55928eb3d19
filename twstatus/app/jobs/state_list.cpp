/*
 * Builds a column list from a table of column specs and adds rows that carry a state picture and a
 * caller's number.
 */
#include "twstatus/app/jobs/state_list.h"

#include "twstatus/app/support/resources.h"

namespace twstatus {

// The order of the pictures must be that of JobListState, whose value AddRow uses as the index.
StateList::StateList()
    : statePictures_{Twres().Bitmap(Bitmap::JobOk), Twres().Bitmap(Bitmap::JobWarning),
                     Twres().Bitmap(Bitmap::JobError)},
      mask_(Twres().Bitmap(Bitmap::JobStateMask))
{
}

StateList* StateList::Create(std::span<const ColumnSpec> columns, QWidget* parent, ui::Id id, unsigned style)
{
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<StateList> list(new StateList);
    if (!list->CreateColList(static_cast<int>(columns.size()), parent, id, style))
        return nullptr;
    for (int index = 0; const ColumnSpec& column : columns) {
        list->SetColumnTitle(index, column.title);
        list->SetColumnSortOrder(index, column.order);
        list->SetColumnWidth(index, column.width);
        list->SetColumnAlign(index, column.align);
        list->SetColumnType(index, column.type);
        if (column.sortedBy != kNoColumn)
            list->SetColumnSortKey(index, column.sortedBy, column.order);
        if (column.width == 0)
            list->SetColumnStyle(index, COLF_NOSIZE);
        ++index;
    }
    return list.release();
}

void StateList::AddRow(const QString& text, JobListState state, RowData data)
{
    // A sorted list may put the row anywhere, so the data and the picture go to the index that
    // InsertRow returns.
    const int row = List().InsertRow(text);
    SetRowData(row, data);
    SetCellPicture(row, 0, statePictures_.at(static_cast<std::size_t>(state)), mask_);
}

} // namespace twstatus
