#pragma once

// The styles and the columns of a column list, and where the columns lie.

#include <QString>

#include <vector>

namespace twstatus {

enum ColListStyle : unsigned {
    CLS_FRAME3D = 0x0001,      ///< a sunken frame
    CLS_HSCROLL = 0x0002,      ///< scrolls sideways over all columns
    CLS_NOTIFY = 0x0004,       ///< sends its messages to the parent
    CLS_AUTOSORT = 0x0008,     ///< a click on a title sorts by its column
    CLS_KEEPSEL = 0x0010,      ///< the selection survives sorting
    CLS_RCLICKNOTIFY = 0x0020, ///< reports right-clicks
    CLS_MARKCOLUMN = 0x0040,   ///< shows each row's mark at its left
    CLS_PICTURES = 0x0080,     ///< cells may carry pictures
    CLS_MARKS = 0x0100,        ///< rows carry marks even without the marker column
    CLS_MULTISEL = 0x0200,
    CLS_EXTSEL = 0x0400,
};

enum ColumnFlag : unsigned {
    COLF_CENTER = 0x0001,
    COLF_RIGHT = 0x0002,
    COLF_NOPRESS = 0x0004, ///< among the cell flags: the title cannot be clicked
    COLF_NOSIZE = 0x0004,  ///< among the header flags: the mouse cannot resize the column
};

enum class ColumnType { Text = 0, Number = 1 };
enum class SortOrder { Default = -1, Descending = 0, Ascending = 1 };

constexpr int kNoColumn = -1;
constexpr int kMarkerWidth = 20;
constexpr int kMinimumColumnWidth = 5;

struct CJSColumn {
    QString title;
    int width = 0;
    int rightEdge = 0; ///< the widths of this and all earlier columns
    ColumnType type = ColumnType::Text;
    unsigned cellFlags = 0;
    unsigned headerFlags = 0;
    int sortBy = kNoColumn; ///< the column whose text stands in for this one's in sorting
    SortOrder defaultOrder = SortOrder::Ascending;
};

/// What the header and the rows of a list share. An x counts from the left edge of the first column.
struct ColumnLayout {
    unsigned style = 0;
    std::vector<CJSColumn> columns;

    /// Whether any of these style bits is set.
    bool Has(unsigned bits) const { return (style & bits) != 0; }
    bool HasMarks() const { return Has(CLS_MARKCOLUMN | CLS_MARKS); }
    int MarkerWidth() const { return Has(CLS_MARKCOLUMN) ? kMarkerWidth : 0; }
    int Count() const { return static_cast<int>(columns.size()); }
    bool IsColumn(int column) const { return column >= 0 && column < Count(); }
    int TotalWidth() const { return columns.empty() ? 0 : columns.back().rightEdge; }
    CJSColumn& operator[](int column) { return columns[static_cast<std::size_t>(column)]; }
    const CJSColumn& operator[](int column) const { return columns[static_cast<std::size_t>(column)]; }

    /// Computes the right edges from that column on.
    void LayoutColumns(int first);
    /// The column at x; where two touch, the right-hand one.
    int HitHeaderColumn(int x) const;
    /// The last resizable column whose right edge is near x.
    int HitSplitZone(int x) const;
};

/// The horizontal alignment that cell or header flags ask for.
Qt::Alignment AlignmentOf(unsigned flags);

} // namespace twstatus
