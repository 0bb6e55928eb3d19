/*
 * Adds up the column widths into right edges and finds the column, or the draggable edge, at a
 * given x; both searches rely on edges that `LayoutColumns` has brought up to date.
 */
#include "twstatus/controls/lists/columns.h"

namespace twstatus {

void ColumnLayout::LayoutColumns(int first)
{
    ColumnLayout& self = *this;
    // Builds on the edge just before `first`, which must already be right.
    for (int column = first; column < Count(); ++column)
        self[column].rightEdge = self[column].width + (column > 0 ? self[column - 1].rightEdge : 0);
}

int ColumnLayout::HitHeaderColumn(int x) const
{
    for (int index = Count() - 1; index >= 0; --index) {
        if (const CJSColumn& column = (*this)[index]; x >= column.rightEdge - column.width && x <= column.rightEdge)
            return index;
    }
    return kNoColumn;
}

int ColumnLayout::HitSplitZone(int x) const
{
    constexpr int kReach = 5;
    // With edges at 100 and 105, x = 101 is near both and gives the later column, so a column
    // dragged very narrow can still be widened.
    for (int index = Count() - 1; index >= 0; --index) {
        const CJSColumn& column = (*this)[index];
        if (!(column.headerFlags & COLF_NOSIZE) && std::abs(x - column.rightEdge) <= kReach)
            return index;
    }
    return kNoColumn;
}

Qt::Alignment AlignmentOf(unsigned flags)
{
    return flags & COLF_CENTER ? Qt::AlignHCenter : flags & COLF_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
}

} // namespace twstatus
