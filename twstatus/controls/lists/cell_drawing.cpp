#include "twstatus/controls/lists/cell_drawing.h"

#include <QBitmap>

namespace twstatus {
namespace {

QPixmap Masked(QPixmap picture, const QPixmap& mask)
{
    QImage stencil(picture.size(), QImage::Format_RGB32);
    stencil.fill(Qt::white);
    QPainter(&stencil).drawPixmap(stencil.rect(), mask);
    picture.setMask(QBitmap::fromImage(stencil, Qt::ThresholdDither));
    return picture;
}

} // namespace

void DrawCellPicture(QPainter& painter, const CellPicture& cell, QPoint at, int width, PictureMode mode)
{
    const QPixmap& picture = cell.picture;
    QRect whole(at, picture.deviceIndependentSize().toSize());
    switch (mode) {
    case PictureMode::OwnMask:
        if (const int side = picture.height(); picture.width() > side)
            return painter.drawPixmap(at, Masked(picture.copy(0, 0, side, side), picture.copy(side, 0, side, side)));
        break;
    case PictureMode::Centred:
        if (whole.width() <= painter.window().width() && whole.height() <= painter.window().height())
            whole.moveCenter(painter.window().center());
        break;
    case PictureMode::Stretched: whole = painter.window(); break;
    case PictureMode::SeparateMask:
        if (const int pixels = qRound(width * picture.devicePixelRatio()); pixels > 0)
            painter.drawPixmap(at, Masked(picture, cell.mask), QRect(0, 0, pixels, picture.height()));
        return;
    }
    painter.drawPixmap(whole, picture);
}

void DrawButtonCell(QPainter& painter, const QPalette& palette, const QRect& cell, CellRelief relief)
{
    const auto line = [&](QPoint from, QPoint to, const QBrush& brush) { painter.fillRect(QRect(from, to), brush); };
    const bool pressed = relief == CellRelief::Pressed;
    const QRect face = cell.adjusted(0, 0, relief == CellRelief::Raised ? -1 : 0, -1);
    painter.fillRect(cell, Qt::black);
    painter.fillRect(face, palette.button());
    line(face.topLeft(), face.topRight(), pressed ? palette.dark() : palette.light());
    line(face.topLeft(), face.bottomLeft(), pressed ? palette.dark() : palette.light());
    line(face.bottomLeft() + QPoint(1, 0), face.bottomRight(), palette.dark());
    if (relief != CellRelief::Cut)
        line(face.topRight() + QPoint(0, 1), face.bottomRight(), palette.dark());
}

} // namespace twstatus
