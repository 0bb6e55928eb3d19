#pragma once

// The pictures and the raised cells of a column list.

#include "twstatus/controls/lists/col_row.h"

#include <QPainter>
#include <QPalette>

namespace twstatus {

enum class PictureMode {
    OwnMask = 0,      ///< a picture wider than tall holds its mask in its right square; any other is copied whole
    Centred = 1,      ///< in the painter's window, when it fits
    Stretched = 2,    ///< over the painter's window
    SeparateMask = 3, ///< through the cell's mask, and no wider than the width given
};

void DrawCellPicture(QPainter& painter, const CellPicture& cell, QPoint at, int width, PictureMode mode);

enum class CellRelief {
    Raised,
    Cut, ///< raised, but without a right edge
    Pressed,
};

/// A cell in the button colours, with a black line along its bottom row.
void DrawButtonCell(QPainter& painter, const QPalette& palette, const QRect& cell, CellRelief relief);

} // namespace twstatus
