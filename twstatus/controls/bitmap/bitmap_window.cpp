#include "twstatus/controls/bitmap/bitmap_window.h"

#include "platform/ui/resources.h"
#include "twres2/ids.h"

#include <QPainter>

namespace twstatus {

bool CJSBitmapWnd::CreateBitmapWindow(const QRect& rect, QWidget* parent)
{
    if (!parent)
        return false;
    bitmap_ = ui::ResourcesOf("TWRES2.DLL").Bitmap(twres2::Bitmap::ProductPicture);
    setParent(parent);
    setGeometry(rect);
    show();
    return true;
}

void CJSBitmapWnd::DrawBitmap(QPainter& painter, const QPixmap& bitmap, QPoint point, Mode mode) const
{
    const QSize spare = size() - bitmap.size();
    if (mode == Mode::Centred && spare.isValid())
        painter.drawPixmap(spare.width() / 2, spare.height() / 2, bitmap);
    else if (mode == Mode::Stretched && !spare.isNull())
        painter.drawPixmap(rect(), bitmap);
    else
        painter.drawPixmap(point, bitmap);
}

void CJSBitmapWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawBitmap(painter, bitmap_, {0, 0}, Mode::Centred);
}

} // namespace twstatus
