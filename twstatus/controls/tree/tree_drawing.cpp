// The geometry and the drawing of the tree control's lines.

#include "twstatus/controls/tree/tree_window.h"

namespace twstatus {
namespace {

using outline::kHorizontalMargin;

constexpr QColor kDarkGrey(127, 127, 127);
// At level 2 the text area starts 2 + 4 = 6 units from the left, a unit being the margin plus the
// box width.
constexpr int kUnitsBeforeTextArea = 4;

QRect Inset(QRect rect, int pixels)
{
    return rect.adjusted(pixels, pixels, -pixels, -pixels);
}

void DrawFrame(QPainter& painter, QRect rect, QColor colour)
{
    // Sets only the pen, so the caller must have cleared the brush or the rectangle would be
    // filled.
    painter.setPen(colour);
    // With a one-pixel pen `drawRect` reaches one pixel past the right and bottom edges, so a 10
    // by 10 rectangle is drawn as 9 by 9 to stay inside.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

/// A frame whose left and top edges have another colour.
void DrawBevel(QPainter& painter, QRect rect, QColor frame, QColor leftAndTop)
{
    DrawFrame(painter, rect, frame);
    // One pixel short, as is the top edge, so the bottom left and top right corners keep the
    // frame's colour.
    painter.fillRect(rect.left(), rect.top(), 1, rect.height() - 1, leftAndTop);
    painter.fillRect(rect.left(), rect.top(), rect.width() - 1, 1, leftAndTop);
}

} // namespace

outline::RowParts CTreeWnd::PartsOf(const outline::Item& item) const
{
    const outline::RowLayout layout(item, unit_.width(), HasStyle(kTreeCheckBoxes));
    const int textArea = (kHorizontalMargin + unit_.width()) * (item.m_nLevel + kUnitsBeforeTextArea);
    return {layout.expandBox, layout.checkBox, textArea};
}

void CTreeWnd::DrawTreeItem(QPainter& painter, const outline::RowPaint& line) const
{
    DrawStandardRow(painter, line, {line.item, unit_.width(), HasStyle(kTreeCheckBoxes)}, boxes_, palette(),
                    palette().color(line.selected ? QPalette::HighlightedText : QPalette::Text));
}

void CTreeWnd::DrawTreeLines(QPainter& painter, const outline::RowPaint& line) const
{
    const int level = line.item.m_nLevel;
    if (level == 0)
        return;
    // Levels 1, 2 and 3 give 3, 5 and 6 units.
    const int units = level + (level == 1 ? 2 : 3);
    const int half = unit_.width() / 2;
    const int x = line.rect.left() + kHorizontalMargin + (kHorizontalMargin + unit_.width()) * units + half;
    const int middle = line.rect.top() + line.rect.height() / 2;
    painter.setPen(Qt::black);
    // A last sibling's line ends at the middle and forms a corner. Otherwise it runs to the bottom
    // edge, to go on in the row below.
    painter.drawLine(x, line.rect.top(), x, line.item.Has(outline::kLastSibling) ? middle : line.rect.bottom());
    painter.drawLine(x, middle, x + half, middle);
}

void CTreeWnd::DrawFrame3D(QPainter& painter, QRect rect, FrameLook look)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    if (look == FrameLook::Sunken) {
        // Dark left and top edges make the area look sunken; the raised look swaps the two colours
        // inside a black outline.
        for (const int inset : {0, 1})
            DrawBevel(painter, Inset(rect, inset), Qt::white, kDarkGrey);
    } else if (look == FrameLook::Raised) {
        DrawFrame(painter, rect, Qt::black);
        for (const int inset : {1, 2})
            DrawBevel(painter, Inset(rect, inset), kDarkGrey, Qt::white);
    } else {
        painter.fillRect(rect, Qt::white);
    }
    painter.restore();
}

} // namespace twstatus
