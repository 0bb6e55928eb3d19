/*
 * Works out where the parts of a standard row lie, counted from the row's left edge, and paints
 * them there. `DrawStandardRow` needs a layout made for the same item, since the layout decides
 * which boxes are drawn.
 */
#include "common/outline/row_drawing.h"

namespace outline {
namespace {

constexpr int kCellsBeforeRoot = 2;
constexpr int kHighlightInset = 3 * kHorizontalMargin;
constexpr int kTextInset = 6 * kHorizontalMargin;

} // namespace

RowLayout::RowLayout(const Item& item, int cellWidth, bool checkBoxes)
{
    // With a cell width of 16, level 1, check boxes and an image, a cell is 17 and x starts at 51.
    // The check box takes 51 to 68, the picture starts at 68, the highlight at 88 and the text at
    // 91.
    const int cell = kHorizontalMargin + cellWidth;
    int x = cell * (item.m_nLevel + kCellsBeforeRoot);
    if (!item.Has(kNoExpandBox))
        expandBox = {kHorizontalMargin, cell};
    if (checkBoxes) {
        checkBox = {x, x + cell};
        x += cell;
    }
    picture = x;
    // Without an image the text moves left by one cell.
    if (!item.image.isNull())
        x += cell;
    highlight = x + kHighlightInset;
    text = x + kTextInset;
}

const QPixmap& BoxPictures::ExpandBox(const RowPaint& row) const
{
    if (row.boxPressed)
        return pressed;
    return row.item.IsExpanded() ? expanded : collapsed;
}

const QPixmap& BoxPictures::CheckBox(Check state) const
{
    if (state == Check::Partly)
        return partlyChecked;
    return state == Check::On ? checked : unchecked;
}

void DrawRowHighlight(QPainter& painter, const RowPaint& row, int left, const QPalette& palette)
{
    const QRect area = row.rect.adjusted(left, 0, 0, 0);
    if (row.selected)
        painter.fillRect(area, palette.highlight());
    if (row.focused) {
        // A pen of width 0 stays one pixel wide under any scaling.
        painter.setPen(QPen(row.selected ? palette.highlightedText() : palette.text(), 0, Qt::DotLine));
        // An outline drawn with such a pen reaches one pixel beyond the rectangle's size, so it is
        // made smaller to stay inside the row.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

void DrawRowText(QPainter& painter, const RowPaint& row, int left, QColor colour)
{
    painter.setPen(colour);
    painter.drawText(row.rect.adjusted(left, 0, 0, 0), Qt::TextSingleLine | Qt::AlignVCenter, row.item.ShownText());
}

void DrawStandardRow(QPainter& painter, const RowPaint& row, const RowLayout& layout, const BoxPictures& boxes,
                     const QPalette& palette, QColor textColour)
{
    const auto draw = [&](int x, const QPixmap& picture) {
        painter.drawPixmap(row.rect.topLeft() + QPoint(x, kVerticalMargin), picture);
    };
    // A part that the row lacks keeps the span 0 to 0.
    if (layout.expandBox.to > 0)
        draw(layout.expandBox.from, boxes.ExpandBox(row));
    if (layout.checkBox.to > 0)
        draw(layout.checkBox.from, boxes.CheckBox(row.item.m_nSelState));
    draw(layout.picture, row.item.image);
    // The highlight fills its area, so it must come before the text.
    DrawRowHighlight(painter, row, layout.highlight, palette);
    DrawRowText(painter, row, layout.text, textColour);
}

} // namespace outline
