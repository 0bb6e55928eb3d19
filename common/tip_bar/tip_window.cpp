/*
 * Sizes, places and paints the tip box. GetTipPosition picks a point from the pointer, the button
 * and the screen; ShowTip then measures the text, moves the box left if it would pass the right
 * edge, and shows it. The text and the font must be set before ShowTip, because the box is
 * measured with them and not measured again when painting.
 */
#include "common/tip_bar/tip_window.h"

#include "platform/ui/application.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <qdrawutil.h>

namespace common {
namespace {

constexpr QColor kLightYellow(255, 255, 128);
constexpr QSizeF kCornerRadii(2.5, 5);
constexpr int kPlainMargin = 2;
constexpr int kRaisedMargin = 8;
constexpr int kScreenMargin = 6;

// The pointer over a bar is the desktop's arrow, whose picture a program cannot read.
constexpr int kCursorHeight = 32;
constexpr int kCursorVisibleRows = 20;

constexpr int kGapAboveButton = 5;
constexpr int kRaisedExtraGap = 5;
constexpr int kSystemFontExtraGap = 2;

/// A ridge inside a black border.
void Draw3DTipBox(QPainter& painter, const QRect& box, const QPalette& palette)
{
    const auto inset = [&](int by) { return box.adjusted(by, by, -by, -by); };
    painter.fillRect(box, ui::kLightGrey);
    qDrawPlainRect(&painter, inset(1), Qt::black);
    qDrawShadePanel(&painter, inset(2), palette, false);
    qDrawPlainRect(&painter, inset(3), palette.color(QPalette::Button));
    qDrawShadePanel(&painter, inset(4), palette, true);
}

} // namespace

TipWindow::TipWindow(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool TipWindow::ShowTip(BoxStyle style, QPoint position)
{
    style_ = style;
    const int margin = style == BoxStyle::Raised ? kRaisedMargin : kPlainMargin;
    // The extra digit is the room around the text.
    const QSize text = fontMetrics().size(Qt::TextSingleLine, TipText() + '1');
    // A text of 60 by 16 pixels gets a raised box of 68 by 28: a quarter of the height is added to
    // the 16, and then the margin of 8.
    const QSize box(text.width() + margin, text.height() + text.height() / 4 + margin);
    const QRect screen = ScreenAround(position);
    // On a screen from 0 to 1920, a box 80 wide starts at 1834 at most. The left edge is not
    // checked.
    position.setX(std::min(position.x(), screen.x() + screen.width() - box.width() - kScreenMargin));
    setGeometry({position, box});
    show();
    update();
    return isVisible();
}

void TipWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A one-pixel pen draws a rectangle's right and bottom lines just past its size, so the
    // outline is a pixel smaller to stay inside the window.
    const QRect outline = rect().adjusted(0, 0, -1, -1);
    painter.setPen(Qt::black);
    painter.setBrush(kLightYellow);
    switch (style_) {
    case BoxStyle::Raised: Draw3DTipBox(painter, rect(), palette()); break;
    case BoxStyle::Rounded: painter.drawRoundedRect(outline, kCornerRadii.width(), kCornerRadii.height()); break;
    default: painter.drawRect(outline);
    }
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, TipText());
}

QPoint GetTipPosition(QPoint pointer, const QRect& button, const QRect& screen, const TipSettings& settings)
{
    // With the pointer at 1040 on a screen 1080 high, the tip would start at 1060; 32 more rows
    // end at 1092, so it goes above the button.
    const int below = pointer.y() + kCursorVisibleRows;
    if (below + kCursorHeight <= screen.y() + screen.height())
        return {pointer.x(), below};
    // The font is made as TipBar makes it for the tip, so the height matches. A font 14 high in a
    // plain box lifts the tip by 19.
    const int lift = QFontMetrics(CreateTipFont(settings.systemFont)).height() + kGapAboveButton +
                     (settings.boxStyle == BoxStyle::Raised ? kRaisedExtraGap : 0) +
                     (settings.systemFont ? kSystemFontExtraGap : 0);
    return {pointer.x(), button.top() - lift};
}

QRect ScreenAround(QPoint point)
{
    // There is no screen at a point in a gap between monitors or outside them.
    const QScreen* screen = QGuiApplication::screenAt(point);
    return (screen ? screen : QGuiApplication::primaryScreen())->geometry();
}

} // namespace common
