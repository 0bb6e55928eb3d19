#pragma once

#include "standins/resources/twres3/twres3.h"
#include "twdlgs3/sheet/list_place.h"

#include <span>

namespace twdlgs3 {

/// One line of a list's table of columns.
struct ColumnSetup {
    int width = 0;
    twres3::Text title{};
    bool alignsRight = false;
    twstatus::ColumnType type = twstatus::ColumnType::Text;
    int sortsBy = twstatus::kNoColumn;
    twstatus::SortOrder order = twstatus::SortOrder::Ascending;
};

namespace column {

constexpr ColumnSetup kHiddenText{};
constexpr ColumnSetup kHiddenNumber{.type = twstatus::ColumnType::Number};

constexpr ColumnSetup Words(int width, twres3::Text title)
{
    return {width, title};
}

/// Plain digits.
constexpr ColumnSetup Number(int width, twres3::Text title)
{
    return {.width = width, .title = title, .alignsRight = true, .type = twstatus::ColumnType::Number};
}

/// A quantity in a form for reading, whose value lies in a hidden column.
constexpr ColumnSetup Amount(int width, twres3::Text title, int key)
{
    return {.width = width, .title = title, .alignsRight = true, .sortsBy = key};
}

/// A date and time, which a hidden column sorts latest first.
constexpr ColumnSetup Moment(int width, twres3::Text title, int key)
{
    return {.width = width, .title = title, .sortsBy = key, .order = twstatus::SortOrder::Descending};
}

} // namespace column

/// "000000001234", which sorts as text.
QString NumberKey(std::uint32_t number);

/// How the operator left a list to act on one of its rows; zeros stand for a list that is opened afresh.
struct ListPosition {
    std::uint32_t selectedId = 0;
    int sortColumn = 0;
};

/// A list of the records that belong to one job, tape or drive.
class RecordColList : public twstatus::CColumnList {
public:
    static constexpr int kControlId = 920;

    /// Makes the control, with its columns.
    bool Create(QWidget* page);
    /// A file that cannot be read leaves the list empty.
    virtual void FillRows(ListPosition position) = 0;

    /// The id of the selected row's record.
    std::optional<std::uint32_t> SelectedId() const;

protected:
    /// Rows are placed by `firstSortColumn` as they are added.
    RecordColList(std::span<const ColumnSetup> columns, int firstSortColumn)
        : columns_(columns), firstSortColumn_(firstSortColumn)
    {
    }

    void AddRow(const QStringList& cells, std::uint32_t id);
    /// Selects the row of that record, or else the first, and sorts; the selection goes with its row.
    void SelectAndSort(std::uint32_t id, int column);

private:
    void SetupColumns();

    std::span<const ColumnSetup> columns_;
    int firstSortColumn_;
};

} // namespace twdlgs3
