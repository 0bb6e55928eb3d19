#pragma once

// Where the parts of a row lie, and how the standard row is drawn.

#include "common/outline/item.h"

#include <QPainter>
#include <QPalette>

namespace outline {

constexpr int kHorizontalMargin = 1;
constexpr int kVerticalMargin = 2;

/// A stretch of a row, in pixels from its left edge; `to` lies outside. Empty for a part that the row lacks.
struct Span {
    int from = 0;
    int to = 0;

    bool Contains(int x) const { return x >= from && x < to; }
};

/// The parts of a row that answer the mouse.
struct RowParts {
    Span expandBox;
    Span checkBox;
    /// From here on a double click opens or closes the item.
    int textArea = 0;
};

/// The standard row: cells of one width, with the expand box in the first whatever the level.
struct RowLayout {
    RowLayout(const Item& item, int cellWidth, bool checkBoxes);

    Span expandBox;
    Span checkBox;
    int picture;
    int highlight;
    int text;
};

/// One row to be drawn. The rectangle is the whole row's, and starts left of the window when that is scrolled.
struct RowPaint {
    int row;
    const Item& item;
    QRect rect;
    bool selected;
    bool focused;
    /// The mouse button is down on its expand box.
    bool boxPressed;
};

struct BoxPictures {
    const QPixmap& ExpandBox(const RowPaint& row) const;
    const QPixmap& CheckBox(Check state) const;

    QPixmap collapsed, expanded, pressed;
    QPixmap unchecked, checked, partlyChecked;
    /// Belongs to the set, but no state shows it.
    QPixmap spare;
};

/// The highlight of a selected row and the rectangle of a focused one, from `left` to the row's right edge.
void DrawRowHighlight(QPainter& painter, const RowPaint& row, int left, const QPalette& palette);
/// The item's text from `left`, on one line and vertically centred.
void DrawRowText(QPainter& painter, const RowPaint& row, int left, QColor colour);
void DrawStandardRow(QPainter& painter, const RowPaint& row, const RowLayout& layout, const BoxPictures& boxes,
                     const QPalette& palette, QColor textColour);

} // namespace outline
