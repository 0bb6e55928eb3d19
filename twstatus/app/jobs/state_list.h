#pragma once

#include "twstatus/app/jobs/job_rows.h"
#include "twstatus/controls/lists/col_list.h"

#include <span>

namespace twstatus {

struct ColumnSpec {
    const char* title;
    /// 0 makes the column an invisible sort key.
    int width;
    SortOrder order = SortOrder::Ascending;
    unsigned align = 0;
    int sortedBy = kNoColumn;
    ColumnType type = ColumnType::Text;
};

/// The invisible column that holds what `TimeTextToSeconds` gives.
constexpr ColumnSpec TimeKeyColumn(const char* title)
{
    return {.title = title, .width = 0, .order = SortOrder::Descending, .type = ColumnType::Number};
}

/// A column list of jobs or sessions, whose first cell is the picture of the row's state.
class StateList final : public CJSColList {
public:
    /// The list belongs to `parent`, which gets its messages. Null when it cannot be created.
    static StateList* Create(std::span<const ColumnSpec> columns, QWidget* parent, ui::Id id, unsigned style);

    void AddRow(const QString& text, JobListState state, RowData data);

private:
    StateList();

    std::array<QPixmap, 3> statePictures_;
    QPixmap mask_;
};

} // namespace twstatus
