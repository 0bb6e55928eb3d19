/*
 * Builds a list control from a table of columns and ties each row to a record through the id kept
 * as its row data. Create has to come before FillRows, because it makes the control and its
 * columns. A derived list then calls AddRow for its records and ends with SelectAndSort.
 */
#include "twdlgs3/sessions/record_list.h"

#include "platform/base/format.h"

namespace twdlgs3 {

QString NumberKey(std::uint32_t number)
{
    // Twelve digits hold any 32-bit number, so with the leading zeros 9 sorts before 10 as text.
    return base::FormatText("%012lu", number);
}

bool RecordColList::Create(QWidget* page)
{
    if (!CreateColList(static_cast<int>(columns_.size()), page, kControlId, kListStyle))
        return false;
    SetupColumns();
    return true;
}

void RecordColList::SetupColumns()
{
    for (int index = 0; const ColumnSetup& setup : columns_) {
        SetColumnWidth(index, setup.width);
        SetColumnType(index, setup.type);
        // A width of 0 is what marks a column as hidden; it gets no title.
        if (setup.width == 0)
            SetColumnStyle(index, twstatus::COLF_NOSIZE);
        else
            SetColumnTitle(index, twres3::TWGETSTRING(setup.title));
        if (setup.alignsRight)
            SetColumnAlign(index, twstatus::COLF_RIGHT);
        if (setup.sortsBy != twstatus::kNoColumn)
            SetColumnSortKey(index, setup.sortsBy, setup.order);
        ++index;
    }
    SortByColumn(firstSortColumn_, false);
}

std::optional<std::uint32_t> RecordColList::SelectedId() const
{
    const int row = List().GetCurSel();
    return List().HasRow(row) ? std::optional(static_cast<std::uint32_t>(GetRowData(row))) : std::nullopt;
}

void RecordColList::AddRow(const QStringList& cells, std::uint32_t id)
{
    SetRowData(List().InsertRow(JoinCells(cells)), id);
}

void RecordColList::SelectAndSort(std::uint32_t id, int column)
{
    int row = List().GetCount() - 1;
    // Row 0 is not compared, as it is the fallback anyway. An empty list starts at -1 and skips
    // the loop.
    while (row > 0 && GetRowData(row) != id)
        --row;
    List().SetCurSel(row);
    SortByColumn(column, true);
    // The list has no size yet. Once shown, it scrolls from here as far as the selection needs.
    List().scrollToTop();
}

} // namespace twdlgs3
