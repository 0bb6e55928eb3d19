/*
 * Cuts the bottom rows off the welcome picture once, then scales the rest to the window at each
 * paint.
 */
#include "twcovrt6/picture_window.h"

#include "twcovrt6/texts.h"

#include <QPainter>

namespace twcovrt6 {
namespace {

constexpr QMargins kMargin(1, 1, 1, 1);
constexpr int kRowsCutOffBelow = 36;

} // namespace

CPictureWnd::CPictureWnd()
{
    const QPixmap whole = covres::Resources().Bitmap(covres::Bitmap::Welcome);
    picture_ = whole.copy(0, 0, whole.width(), whole.height() - kRowsCutOffBelow);
}

QSize CPictureWnd::sizeHint() const
{
    // The margin added here is the one paintEvent takes off, so at this size the picture is not
    // stretched.
    return picture_.size().grownBy(kMargin);
}

void CPictureWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect() - kMargin, picture_);
}

} // namespace twcovrt6
