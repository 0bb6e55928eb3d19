/*
 * Moves a tool window between three modes: hidden, docked at an offset from the main frame, and
 * floating mid-screen. `CreatePanel` comes first, since the other steps use the frame, bar and
 * sizes it sets. A change of mode is followed by `PlacePalette`, which picks the position by the
 * mode then in force. While docked, the window's own moves update the offset that `FollowFrame`
 * applies.
 */
#include "twstatus/app/bars/popup_panel.h"

#include "twstatus/app/bars/quick_bar.h"
#include "twstatus/app/support/resources.h"
#include "twstatus/app/support/settings.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

namespace twstatus {
namespace {

// The desktop draws the borders, and does not say how thick before a window shows.
constexpr int kThinBorder = 1;
constexpr int kSizingBorder = 4;

int CaptionHeight()
{
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

} // namespace

void CJSPopupPanel::CreatePanel(ui::MdiFrame& frame, const QRect& rect)
{
    frame_ = &frame;
    setParent(&frame, Qt::Tool);
    setWindowTitle(TWLOADSTRING(Text::PaletteCaption));
    setGeometry(rect);

    bar_ = new CJSQuickBar(frame.Commands(), this);
    bar_->show();
    barSize_ = bar_->size();
    setMinimumSize(barSize_);
    // With a caption 20 high, the panel starts at (4, 44) from the frame's corner, and cannot be
    // docked nearer to it.
    dockedOffset_ = smallestOffset_ = {kSizingBorder, kSizingBorder + 2 * CaptionHeight()};
    const int room = frame.screen()->availableSize().width() - OuterSize().width() - kSizingBorder;
    // `std::clamp` in `moveEvent` needs an upper bound no lower than the smallest offset, even on
    // a narrow screen.
    largestOffsetX_ = std::max(room, smallestOffset_.x());
}

QSize CJSPopupPanel::OuterSize() const
{
    // The caption stands in for the top border: a bar of 300 by 200 under a caption of 20 gives
    // 302 by 221.
    return barSize_ + QSize(2 * kThinBorder, CaptionHeight() + kThinBorder);
}

void CJSPopupPanel::SetPaletteMode(PaletteMode mode)
{
    mode_ = mode;
    const bool floating = mode == PaletteMode::Floating;
    bar_->setVisible(floating);
    setWindowTitle(floating ? TWLOADSTRING(Text::PaletteCaption) : QString());
}

void CJSPopupPanel::PlacePalette()
{
    resize(barSize_);
    if (mode_ == PaletteMode::Docked)
        return FollowFrame();
    const QRect screen = frame_->screen()->geometry();
    const QSize margin = (screen.size() - OuterSize()) / 2;
    move(screen.topLeft() + QPoint(margin.width(), margin.height()));
}

void CJSPopupPanel::TogglePalette()
{
    // Hidden first, so that the change of mode and place is not seen.
    hide();
    SetPaletteMode(mode_ == PaletteMode::Floating ? PaletteMode::Hidden : PaletteMode::Floating);
    PlacePalette();
    setVisible(mode_ != PaletteMode::Hidden);
}

void CJSPopupPanel::ToggleAndFocus()
{
    TogglePalette();
    if (!isVisible())
        return;
    activateWindow();
    bar_->setFocus();
}

void CJSPopupPanel::GiveWayToChild()
{
    if (Settings().View().floatPalette && mode_ == PaletteMode::Floating) {
        // From Floating the toggle can only hide, after which the frame gets the activation back.
        TogglePalette();
        frame_->activateWindow();
        frame_->Area().setFocus();
    } else {
        close();
    }
}

void CJSPopupPanel::FollowFrame()
{
    if (mode_ != PaletteMode::Floating)
        move(frame_->pos() + dockedOffset_);
}

void CJSPopupPanel::DockRight()
{
    // A frame 1000 wide and a panel 302 wide give 1000 - 302 - 4 = 694. The vertical offset stays.
    dockedOffset_.setX(frame_->frameGeometry().width() - OuterSize().width() - kSizingBorder);
    FollowFrame();
}

void CJSPopupPanel::closeEvent(QCloseEvent*)
{
    hide();
    SetPaletteMode(PaletteMode::Hidden);
    PlacePalette();
}

void CJSPopupPanel::resizeEvent(QResizeEvent*)
{
    if (mode_ != PaletteMode::Docked)
        bar_->setGeometry(rect());
}

void CJSPopupPanel::moveEvent(QMoveEvent*)
{
    // Without this, centring a floating palette would overwrite the docked place.
    if (mode_ != PaletteMode::Docked)
        return;
    const QPoint offset = pos() - frame_->pos();
    // Only the remembered offset is limited; the window itself goes there with the next
    // `FollowFrame`.
    dockedOffset_ = {std::clamp(offset.x(), smallestOffset_.x(), largestOffsetX_),
                     std::max(offset.y(), smallestOffset_.y())};
}

void CJSPopupPanel::changeEvent(QEvent* event)
{
    // A tool window also counts as active while its frame is, and must not take the focus from that.
    if (event->type() == QEvent::ActivationChange && QApplication::activeWindow() == this &&
        mode_ == PaletteMode::Floating)
        bar_->setFocus();
    QWidget::changeEvent(event);
}

} // namespace twstatus
