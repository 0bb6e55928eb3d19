#include "twstatus/controls/bitmap/splash_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace twstatus {

CJSSplashWnd::CJSSplashWnd(const ui::Resources& resources) : QWidget(nullptr, Qt::SplashScreen), resources_(resources)
{
}

bool CJSSplashWnd::CreateSplashFromHandle(const QPixmap& bitmap)
{
    return CreateSplash(bitmap);
}

bool CJSSplashWnd::CreateSplashFromId(ui::Id id)
{
    return CreateSplash(resources_.Bitmap(id));
}

bool CJSSplashWnd::CreateSplashFromName(std::string_view name)
{
    return CreateSplash(resources_.BitmapNamed(name));
}

bool CJSSplashWnd::CreateSplash(const QPixmap& bitmap)
{
    if (bitmap.isNull())
        return false;
    bitmap_ = bitmap;
    const QRect desktop = screen()->geometry();
    const QSize spare = desktop.size() - bitmap.size();
    setFixedSize(bitmap.size());
    setGeometry({desktop.topLeft() + QPoint(spare.width() / 2, spare.height() / 2), bitmap.size()});
    show();
    return true;
}

void CJSSplashWnd::SetProgress(int percent)
{
    progress_ = percent;
    repaint();
}

bool CJSSplashWnd::IsSplashDismissMessage(const QEvent& event)
{
    if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::NonClientAreaMouseButtonPress)
        return static_cast<const QMouseEvent&>(event).button() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    return event.type() == QEvent::KeyPress;
}

void CJSSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mode_ == PaintMode::Whole)
        PaintBitmap(painter);
    else if (mode_ == PaintMode::Progress)
        PaintProgress(painter);
}

void CJSSplashWnd::PaintBitmap(QPainter& painter)
{
    painter.drawPixmap(0, 0, bitmap_);
}

void CJSSplashWnd::PaintProgress(QPainter& painter)
{
    painter.setClipRect(0, 0, bitmap_.width(), bitmap_.height() * std::clamp(progress_, 0, 100) / 100);
    painter.drawPixmap(0, 0, bitmap_);
}

} // namespace twstatus
