/*
 * Draws a strip of headings above a list and lets the operator size a column by dragging. Create
 * has to succeed first, since it makes the columns, the frame and the sizing line and adopts the
 * list. Widths go through SetColumnWidth, which recomputes the right edges that painting, hit
 * testing and dragging read, and gives the list their total. Scrolling comes back from the list's
 * scroll bar as scrollOffset_, which is subtracted from column positions to get window positions.
 * A drag moves just the sizing line, and the column takes its new width on release.
 */
#include "unitdesk/shell/columns/column_window.h"

#include "platform/ui/controls.h"
#include "unitdesk/shell/support/drawing.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace unitdesk {
namespace {

constexpr int kEdgeReach = 5;
constexpr QMargins kFrameWidth(2, 2, 2, 2);
constexpr QMargins kTextInset(4, 2, 5, 1);

/// Lies behind the column window, because a widget cannot draw outside itself.
class SunkenFrame final : public QWidget {
public:
    // The frame covers a rim of the parent, so mouse events there have to pass through it.
    explicit SunkenFrame(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Draw3dFrame(painter, rect() - kFrameWidth);
    }
};

/// Inverts what lies below it, so that it shows on a selected row too.
class SizingLine final : public QWidget {
public:
    using QWidget::QWidget;

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.fillRect(rect(), Qt::white);
    }
};

/// An open-ended heading runs into the window's edge, and has no shadow there.
void DrawHeading(QPainter& painter, const QPalette& palette, QRect rect, const QString& text, bool openEnded)
{
    const int innerHeight = rect.height() - 1;
    painter.setClipRect(rect);
    painter.fillRect(rect.left(), rect.top(), 1, innerHeight, palette.light());
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, palette.light());
    // The row below this one stays free for the black line that paintEvent draws under the whole
    // strip.
    painter.fillRect(rect.left() + 1, rect.bottom() - 1, rect.width() - 1, 1, palette.dark());
    if (!openEnded)
        painter.fillRect(rect.right() - 1, rect.top() + 1, 1, innerHeight - 1, palette.dark());
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), Qt::black);

    // The text's rectangle is lower than the font, so only its sides cut.
    const QRect textRect = rect - kTextInset;
    painter.setClipRect(textRect.left(), rect.top(), std::max(textRect.width(), 0), rect.height());
    painter.drawText(textRect.translated(0, -1), Qt::TextSingleLine | Qt::AlignVCenter | Qt::TextDontClip, text);
}

} // namespace

CColumnWnd::~CColumnWnd()
{
    // The frame is a child of the parent, not of this window, so it would outlive the window if
    // not deleted here. Both pointers are QPointers and read as null when the widget has already
    // gone.
    delete list_;
    delete frame_;
}

bool CColumnWnd::Create(int columnCount, const QRect& rect, QWidget* parent, ui::Id controlId, outline::View* list)
{
    if (!parent || !list || columnCount < 0)
        return false;
    columns_.resize(columnCount);
    setParent(parent);
    ui::SetControlId(this, controlId);
    setMouseTracking(true);
    frame_ = new SunkenFrame(parent);
    // stackUnder works only between siblings, so setParent has to come before this.
    frame_->stackUnder(this);

    list_ = list;
    list->setParent(this);
    list->setFrameShape(QFrame::NoFrame);
    list->setCursor(Qt::ArrowCursor);
    setFocusProxy(list);
    // SetScrollOffset expects the list's right border and subtracts the viewport's width again:
    // scrolled by 30 with a viewport of 300, it gets 330 and stores 30.
    connect(list->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int scrolled) { SetScrollOffset(scrolled + list_->viewport()->width()); });

    sizingLine_ = new SizingLine(this);
    sizingLine_->hide();

    setGeometry(rect);
    // Qt holds back move and resize events while a widget is hidden, so the list and the frame are
    // placed here without waiting for them.
    Arrange();
    return true;
}

int CColumnWnd::SetColumnText(int index, const QString& text)
{
    if (!HasColumn(index))
        return kNoSuchColumn;
    columns_[index].text = text;
    update();
    return 0;
}

int CColumnWnd::SetColumnWidth(int index, int width)
{
    if (!HasColumn(index))
        return kNoSuchColumn;
    // The width is taken as given; kMinimumColumnWidth applies to dragging alone.
    columns_[index].width = width;
    int total = 0;
    // Every right edge is summed afresh, because a new width shifts all later columns. Widths 80,
    // 100, 80 give edges 80, 180, 260.
    for (CColumnInfo& column : columns_)
        column.right = total += column.width;
    if (list_) {
        list_->SetHorizontalExtent(total);
        list_->RepaintRows();
    }
    update();
    return 0;
}

void CColumnWnd::SetScrollOffset(int position)
{
    const int offset = list_ ? position - list_->viewport()->width() : 0;
    // Only the strip is repainted, and only when the offset has changed.
    if (std::exchange(scrollOffset_, offset) != offset)
        update(0, 0, width(), HeadingHeight());
}

void CColumnWnd::Arrange()
{
    if (list_)
        list_->setGeometry(rect().adjusted(0, HeadingHeight(), 0, 0));
    // The frame is placed in the parent's coordinates, hence geometry() and not rect(). It has to
    // follow each move as well as each resize.
    if (frame_)
        frame_->setGeometry(geometry() + kFrameWidth);
}

bool CColumnWnd::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize: Arrange(); break;
    // A sibling is not shown or hidden along with this window, so the frame is switched by hand.
    // The ToParent events also come while the parent itself is hidden.
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        if (frame_)
            frame_->setVisible(event->type() == QEvent::ShowToParent);
        break;
    default: break;
    }
    return QWidget::event(event);
}

void CColumnWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect strip(0, 0, width(), HeadingHeight());
    painter.fillRect(strip, palette().button());
    painter.fillRect(0, strip.bottom(), width(), 1, Qt::black);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(headingFont_);
    for (const CColumnInfo& column : columns_) {
        QRect heading(column.right - column.width - scrollOffset_, 0, column.width, strip.height());
        // The last column, or the first to run past the strip, is stretched or cut to the strip's
        // right end, and the loop stops there. In a window 300 wide, three columns of 80 leave the
        // third drawn from 160 to 299.
        const bool openEnded = heading.right() > strip.right() || &column == &columns_.back();
        if (openEnded)
            heading.setRight(strip.right());
        if (heading.right() >= 0 && heading.width() > 0)
            DrawHeading(painter, palette(), heading, column.text, openEnded);
        if (openEnded)
            break;
    }
}

std::optional<int> CColumnWnd::EdgeAt(QPoint point) const
{
    if (point.y() >= HeadingHeight())
        return {};
    // Searching from the right lets a very narrow column be widened again: with edges at 80 and
    // 85, a press at 81 is near both and takes the one at 85.
    for (int index = static_cast<int>(columns_.size()) - 1; index >= 0; --index) {
        if (std::abs(columns_[index].right - scrollOffset_ - point.x()) <= kEdgeReach)
            return index;
    }
    return {};
}

void CColumnWnd::MoveSizingLine(int x)
{
    sizingLine_->setGeometry(x, 0, 1, height());
}

void CColumnWnd::mousePressEvent(QMouseEvent* event)
{
    const std::optional<int> edge = EdgeAt(event->pos());
    if (event->button() != Qt::LeftButton || drag_ || !edge)
        return;
    const CColumnInfo& column = columns_[*edge];
    const int x = column.right - scrollOffset_;
    // The offset keeps the line from jumping to the mouse: pressed at 165 for an edge at 160, it
    // is -5, and a move to 185 puts the line at 180. For a column whose left side is scrolled out,
    // the minimum counts from the window's edge, so the line stays visible.
    drag_ = Drag{.column = *edge,
                 .minimumX = std::max(x - column.width, 0) + kMinimumColumnWidth,
                 .offset = x - event->pos().x()};
    MoveSizingLine(x);
    sizingLine_->show();
}

void CColumnWnd::mouseMoveEvent(QMouseEvent* event)
{
    // The window's width is applied last and so wins over minimumX in a very narrow window.
    // std::clamp would not allow the limits to cross.
    if (drag_)
        MoveSizingLine(std::min(std::max(event->pos().x() + drag_->offset, drag_->minimumX), width()));
    setCursor(drag_ || EdgeAt(event->pos()) ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void CColumnWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The drag is ended before mouseMoveEvent is called below, so that call only chooses the
    // cursor again.
    if (const std::optional<Drag> drag = std::exchange(drag_, {})) {
        sizingLine_->hide();
        const CColumnInfo& column = columns_[drag->column];
        const int left = column.right - column.width - scrollOffset_;
        // The width comes from the line's position, not from the mouse, so the limits set during
        // the move hold here too. A click without a move leaves the line on the edge and the width
        // as it was, unless that was below the minimum.
        SetColumnWidth(drag->column, std::max(sizingLine_->x() - left, kMinimumColumnWidth));
    }
    mouseMoveEvent(event);
}

} // namespace unitdesk
