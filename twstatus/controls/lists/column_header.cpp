/*
 * Paints the titles above a column list and lets the mouse click them or drag their edges. A left
 * press starts either a resize, held in resize_, or a pressed title, held in pressed_. Track
 * follows the mouse for both, and the release ends them through onResize or onClick. Columns are
 * laid out without scrolling, so Offset() is taken away to paint and added to hit-test.
 */
#include "twstatus/controls/lists/column_header.h"

#include "twstatus/controls/lists/list_box.h"

#include <QMouseEvent>

namespace twstatus {
namespace {

constexpr QMargins kTitleMargins(4, 2, 5, 1);

} // namespace

// The resize line is a child of the control and not of the header, so it can run down over the
// rows. Mouse tracking lets the cursor change over a split zone with no button held.
ColumnHeader::ColumnHeader(const ColumnLayout& layout, const QCursor& splitCursor, QWidget* control)
    : QWidget(control), layout_(layout), splitCursor_(splitCursor), line_(new QWidget(control))
{
    setFixedHeight(SystemFontHeight() + 1);
    setMouseTracking(true);
    line_->setBackgroundRole(QPalette::Text);
    line_->setAutoFillBackground(true);
    line_->hide();
}

void ColumnHeader::SyncHeaderOffset(int scrollPosition)
{
    scrollPosition_ = scrollPosition;
    update();
}

void ColumnHeader::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto cellFrom = [this](int left, int right) { return QRect(left, 0, right - left, height()); };
    for (int index = 0; index < layout_.Count() && LeftEdge(index) < width(); ++index) {
        const CJSColumn& column = layout_[index];
        const int right = column.rightEdge - Offset();
        const CellRelief relief = index == pressed_ ? CellRelief::Pressed
                                  : right > width() ? CellRelief::Cut
                                                    : CellRelief::Raised;
        if (column.width > 0 && right > 0)
            DrawHeaderCell(painter, column, cellFrom(LeftEdge(index), std::min(right, width())), relief);
    }
    if (const int end = layout_.TotalWidth() - Offset(); end < width())
        DrawButtonCell(painter, palette(), cellFrom(end, width()), CellRelief::Cut);
    // Painted last, to cover the titles that have scrolled beneath the marker column.
    if (layout_.Has(CLS_MARKCOLUMN))
        DrawButtonCell(painter, palette(), cellFrom(0, kMarkerWidth), CellRelief::Raised);
}

void ColumnHeader::DrawHeaderCell(QPainter& painter, const CJSColumn& column, const QRect& cell,
                                  CellRelief relief) const
{
    DrawButtonCell(painter, palette(), cell, relief);
    // A cell 100 wide leaves 100 - 1 - 4 - 5 = 90 for the title.
    QRect room = cell.adjusted(0, 0, -1, -1).marginsRemoved(kTitleMargins);
    if (relief == CellRelief::Pressed)
        room.translate(1, 1);
    painter.setPen(palette().buttonText().color());
    const auto alignment = static_cast<int>(AlignmentOf(column.headerFlags) | Qt::AlignVCenter);
    if (room.isValid())
        painter.drawText(room, alignment | Qt::TextSingleLine | Qt::TextShowMnemonic, column.title);
}

int ColumnHeader::ColumnAt(QPoint point) const
{
    return IsOverTitles(point) ? layout_.HitHeaderColumn(point.x() + Offset()) : kNoColumn;
}

int ColumnHeader::SplitZoneAt(QPoint point) const
{
    return IsOverTitles(point) ? layout_.HitSplitZone(point.x() + Offset()) : kNoColumn;
}

void ColumnHeader::mousePressEvent(QMouseEvent* event)
{
    parentWidget()->setFocus();
    if (event->button() != Qt::LeftButton || resize_)
        return;
    // The split zone is tried first, so a press there never counts as a click on a title.
    if (const int split = SplitZoneAt(event->pos()); split != kNoColumn) {
        const int edge = layout_[split].rightEdge - Offset();
        // An edge at 200 grabbed at 197 gives an offset of 3, so the line does not jump to the
        // mouse. MoveLine writes to resize_, which must be set first.
        resize_ = Resize{.column = split, .grabOffset = edge - event->pos().x(), .lineX = edge};
        MoveLine(edge);
    } else if (const int column = ColumnAt(event->pos());
               column != kNoColumn && !(layout_[column].cellFlags & COLF_NOPRESS)) {
        Press(column);
    }
}

void ColumnHeader::mouseMoveEvent(QMouseEvent* event)
{
    Track(event->pos());
}

void ColumnHeader::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Emptied before onResize runs, so the handler finds no resize in progress.
    if (const auto resize = std::exchange(resize_, std::nullopt)) {
        line_->hide();
        onResize(resize->column, std::max(kMinimumColumnWidth, resize->lineX - LeftEdge(resize->column)));
    }
    // Releases a title that the mouse has left, so only a release over the pressed title counts as
    // a click.
    Track(event->pos());
    if (const int column = pressed_; column != kNoColumn) {
        Press(kNoColumn);
        onClick(column);
    }
}

void ColumnHeader::Track(QPoint point)
{
    if (resize_) {
        // A column scrolled partly out at the left has a negative left edge; the line then still
        // stays in sight.
        const int least = std::max(kMinimumColumnWidth, LeftEdge(resize_->column) + kMinimumColumnWidth);
        MoveLine(std::max(least, std::min(point.x() + resize_->grabOffset, width())));
    } else {
        setCursor(SplitZoneAt(point) != kNoColumn ? splitCursor_ : QCursor(Qt::ArrowCursor));
    }
    // A title that the mouse has left stays released, even if the mouse comes back.
    if (pressed_ != kNoColumn && ColumnAt(point) != pressed_)
        Press(kNoColumn);
}

void ColumnHeader::Press(int column)
{
    pressed_ = column;
    update();
}

void ColumnHeader::MoveLine(int lineX)
{
    resize_->lineX = lineX;
    // lineX counts from the header's left edge, while the line is placed in the control.
    line_->setGeometry(x() + lineX, y(), 1, parentWidget()->contentsRect().height());
    line_->raise();
    line_->show();
}

} // namespace twstatus
