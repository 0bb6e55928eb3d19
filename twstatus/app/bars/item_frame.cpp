/*
 * Draws a two-pixel bevel as one-pixel strips, first along the rectangle's edge and then one pixel
 * further in.
 */
#include "twstatus/app/bars/item_frame.h"

namespace twstatus {
namespace {

constexpr QColor kShadow(127, 127, 127);
constexpr QColor kHighlight(255, 255, 255);

} // namespace

void DrawItemFrame(QPainter& painter, const QRect& rect, ItemFrame look, const QBrush& background)
{
    QBrush upperLeft = background;
    QBrush lowerRight = background;
    if (look != ItemFrame::Erased) {
        upperLeft = look == ItemFrame::Raised ? kHighlight : kShadow;
        lowerRight = look == ItemFrame::Raised ? kShadow : kHighlight;
    }
    for (const QRect& line : {rect, rect.adjusted(1, 1, -1, -1)}) {
        // The lower-right strips go first, so the top-right and bottom-left corner pixels, which
        // both strips cover, end up in the upper-left colour.
        painter.fillRect(line.right(), line.top(), 1, line.height(), lowerRight);
        painter.fillRect(line.left(), line.bottom(), line.width(), 1, lowerRight);
        painter.fillRect(line.left(), line.top(), 1, line.height(), upperLeft);
        painter.fillRect(line.left(), line.top(), line.width(), 1, upperLeft);
    }
}

} // namespace twstatus
