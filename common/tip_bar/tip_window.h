#pragma once

#include "common/tip_bar/tip_settings.h"

#include <QWidget>

namespace common {

/// One line of text in a small box that floats over everything and never takes the focus. It is written in the
/// window's font, and closed by deleting it.
class TipWindow : public QWidget {
public:
    /// `owner` only ties the tip to a window and a screen.
    explicit TipWindow(QWidget* owner = nullptr);

    void SetTipText(const QString& text) { setAccessibleName(text); }
    QString TipText() const { return accessibleName(); }

    /// Shows the tip with its top-left corner at that point of the screen, or as far left of it as it takes to fit.
    bool ShowTip(BoxStyle style, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BoxStyle style_ = BoxStyle::Rectangle;
};

/// Where the tip of a button goes: under the cursor, or above the button when the screen ends too soon.
/// All coordinates are the screen's.
QPoint GetTipPosition(QPoint pointer, const QRect& button, const QRect& screen, const TipSettings& settings);

/// The screen that holds the point, or else the main one.
QRect ScreenAround(QPoint point);

} // namespace common
