#pragma once

#include <QPixmap>
#include <QWidget>

namespace twcovrt6 {

/// The welcome picture, stretched over the window.
class CPictureWnd : public QWidget {
public:
    CPictureWnd();

    QSize sizeHint() const override;

private:
    void paintEvent(QPaintEvent* event) override;

    QPixmap picture_;
};

} // namespace twcovrt6
