#pragma once

// A row of a column list: cells between tabs, and the keys by which it is sorted.

#include "twstatus/controls/lists/columns.h"

#include <QColor>
#include <QPixmap>

#include <cstdint>
#include <optional>

namespace twstatus {

/// The owner's value of a row: a number or a pointer.
using RowData = std::intptr_t;

/// A cell as it stood when its row was last placed, ready to be compared either way.
struct SortKey {
    SortKey() = default;
    explicit SortKey(QStringView cell);

    QString text;
    std::int64_t number = 0; ///< what the text begins with
};

struct CellPicture {
    QPixmap picture;
    QPixmap mask; ///< black where the picture shows; null when the picture has its own transparency
};

struct CJSColRow {
    RowData data = 0;
    QString text;
    SortKey primary;
    SortKey secondary;
    bool mark = false;
    std::optional<QColor> colour; ///< the window's text colour unless set
    bool takesPictures = false;
    std::vector<CellPicture> pictures; ///< by column, as far as any was set
};

struct KeyRule {
    ColumnType type = ColumnType::Text;
    SortOrder order = SortOrder::Ascending;
};

struct SortRules {
    KeyRule primary;
    KeyRule secondary;
};

/// -1, 0 or 1 as `a` comes before, with or after `b`.
int CompareRows(const CJSColRow& a, const CJSColRow& b, const SortRules& rules);

/// Empty when the text has no such cell.
QStringView CellOf(QStringView text, int column);
/// The text with that cell replaced; the last of `columnCount` cells takes all that follows it. Nothing when the
/// text is empty or has too few tabs.
std::optional<QString> WithCell(const QString& text, int column, int columnCount, const QString& cell);

} // namespace twstatus
