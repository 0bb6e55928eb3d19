#pragma once

// Drawing that the views, lists and information pages share. A `format` is a set of Qt's alignment and text flags.

#include "unitdesk/shell/support/res_library.h"

#include <QPainter>

#include <optional>

namespace unitdesk {

/// Shrinks or grows the rectangle to the text, keeping its top-left corner, and draws the text in it.
/// An empty text keeps the height of a line.
void DrawLabelText(QPainter& painter, const QString& text, QRect& rect, int format);
void DrawResLabel(QPainter& painter, Text textId, QRect& rect, int format);

/// Flags of `DrawNumberText`. A right-aligned number gets the room of the first width named, else of ten digits.
enum NumberFlag : unsigned {
    kGroupThousands = 0x01,
    kTwoDigits = 0x02,
    kThreeDigits = 0x04,
    kFourDigits = 0x08,
    kSevenDigits = 0x10,
};

void DrawNumberText(QPainter& painter, std::uint32_t value, QRect& rect, int format, unsigned flags);

/// Rounded half up. `total` must not be 0.
std::uint64_t Percentage(std::uint32_t total, std::uint32_t part);

/// Draws nothing when `total` is 0. The rectangle ends as the label's, or as the bar's when there is no label.
void DrawPercentBar(QPainter& painter, std::uint32_t total, std::uint32_t part, std::optional<Text> labelId,
                    QRect& rect);

void DrawBitmapAt(QPainter& painter, const QPixmap& bitmap, int x, int y);
void DrawBitmapClipped(QPainter& painter, const QPixmap& bitmap, int x, int y, int width, int height);
/// Draws the bitmap with its background in `toColour`: what is transparent, and the area of `fromColour` that is
/// connected to its top-left pixel.
void DrawBitmapOnBackground(QPainter& painter, const QPixmap& bitmap, QPoint point, QColor fromColour, QColor toColour);

/// A sunken frame, two pixels wide, just outside the rectangle.
void Draw3dFrame(QPainter& painter, QRect rect);

} // namespace unitdesk
