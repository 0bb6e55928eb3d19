#pragma once

#include <QPixmap>
#include <QWidget>

namespace twstatus {

/// Shows the product picture in its middle.
class CJSBitmapWnd : public QWidget {
public:
    /// A picture that cannot be centred, or needs no stretching, is drawn at the given point.
    enum class Mode { AtPoint = 0, Centred = 1, Stretched = 2 };

    /// Loads the picture and shows the window in its parent, whose layout may take it over. False without a parent.
    bool CreateBitmapWindow(const QRect& rect, QWidget* parent);

    void DrawBitmap(QPainter& painter, const QPixmap& bitmap, QPoint point, Mode mode) const;

    QSize sizeHint() const override { return bitmap_.size(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap bitmap_;
};

} // namespace twstatus
