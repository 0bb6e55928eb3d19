// The text list's geometry, painting and input.

#include "twstatus/controls/text/text_list_window.h"

#include "platform/ui/controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyleOption>

namespace twstatus {

using namespace text_list;

namespace {

constexpr int kLastThumbPosition = 99;
constexpr int kTextIndent = 2;
constexpr int kTabUnitsPerCharacter = 4;
// Eight characters of four units each, so 32 units.
constexpr int kDefaultTabDistance = 8 * kTabUnitsPerCharacter;
constexpr base::Milliseconds kAutoScrollInterval(50);

/// A bar with nothing to scroll is hidden, unless it has to stay.
Qt::ScrollBarPolicy PolicyOf(QScrollBar* bar, bool needed, bool stays)
{
    // A bar that stays with nothing to scroll is shown disabled.
    bar->setEnabled(needed);
    return needed || stays ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

} // namespace

CTextListWnd::CTextListWnd(std::uint32_t style, QWidget* owner, int id)
    : QAbstractScrollArea(owner), box_(owner, id, style)
{
    ui::SetControlId(this, id);
    setFrameShape(Has(WS_BORDER) ? StyledPanel : NoFrame);
    // Qt need not clear the background, which obliges paintEvent to fill all of it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Asked before MeasurePage, which falls back on the font's height if the owner answers 0.
    if (Has(LBS_OWNERDRAWFIXED))
        itemHeight_ = ui::Send(owner, WM_MEASUREITEM{.id = id});
    HandleMoves();
    HandleLineQuestions();
    HandleLooks();
    ConnectScrollBar();
    MeasurePage();
}

QStringList CTextListWnd::Lines() const
{
    // Covers the lines now in the page, not the whole text.
    QStringList lines;
    for (int index = 0; index < box_.Page().Size(); ++index)
        lines << box_.Page().At(index).text;
    return lines;
}

void CTextListWnd::OnVScroll(ScrollCode code, int position)
{
    // Kept to tell whether the page moved at all; at either end of the text a line step changes
    // nothing, and shifting the pixels would spoil the picture.
    const LineKey top = Page().AddressAt(0);
    box_.OnVScroll(code, position);
    if (code != SB_LINEUP && code != SB_LINEDOWN)
        return ShowPage();
    // The other lines only move, so the new one alone is painted.
    if (Page().AddressAt(0) != top) {
        viewport()->scroll(0, code == SB_LINEUP ? lineHeight_ : -lineHeight_,
                           {0, 0, viewport()->width(), Page().Size() * lineHeight_});
    }
    ShowThumb();
}

void CTextListWnd::SetRedraw(bool on)
{
    // Calls nest: from a count of 1, two calls with false lead to -1, and it takes two with true
    // before painting starts again.
    redraw_ += on ? 1 : -1;
    viewport()->setUpdatesEnabled(redraw_ > 0);
}

void CTextListWnd::ConnectScrollBar()
{
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, kLastThumbPosition);
    // While the thumb is dragged the bar keeps its value, so the page is not loaded at each place
    // on the way but when the thumb is released.
    bar->setTracking(false);
    connect(bar, &QScrollBar::sliderReleased, this, &CTextListWnd::DropThumb);
    // Qt sends this signal before it takes over the new slider position. ShowThumb sets the bar
    // during the handler, so the thumb ends where the page is and not where the bar's own step
    // would have put it.
    connect(bar, &QScrollBar::actionTriggered, this, [this](int action) {
        switch (action) {
        case QScrollBar::SliderSingleStepSub: return OnVScroll(SB_LINEUP);
        case QScrollBar::SliderSingleStepAdd: return OnVScroll(SB_LINEDOWN);
        case QScrollBar::SliderPageStepSub: return OnVScroll(SB_PAGEUP);
        case QScrollBar::SliderPageStepAdd: return OnVScroll(SB_PAGEDOWN);
        case QScrollBar::SliderToMinimum: return OnVScroll(SB_TOP);
        case QScrollBar::SliderToMaximum: return OnVScroll(SB_BOTTOM);
        case QScrollBar::SliderMove: return DropThumb();
        }
    });
}

void CTextListWnd::DropThumb()
{
    // The bar ends one short of 100, and its end has to reach the end of the data.
    const int position = verticalScrollBar()->sliderPosition();
    // Reads the slider position because the value lags behind without tracking. Position 98 jumps
    // to 98 percent, while 99 loads the last page.
    OnVScroll(SB_THUMBPOSITION, position == kLastThumbPosition ? TextPage::kThumbAtEnd : position);
}

void CTextListWnd::MeasurePage()
{
    // At least 1, as painting, hit testing and the capacity all divide by it.
    lineHeight_ = std::max(itemHeight_ > 0 ? itemHeight_ : fontMetrics().height(), 1);
    // Comes before the height is used, because showing or hiding this bar changes the viewport's
    // height.
    UpdateHorizontalBar();
    if (viewport()->size().isEmpty())
        return;
    if (!Has(LBS_NOINTEGRALHEIGHT) && isVisible() && viewport()->height() > lineHeight_)
        resize(width(), height() - viewport()->height() % lineHeight_);
    Page().SetCapacity(viewport()->height() / lineHeight_, box_.Caret());
    ShowPage();
}

void CTextListWnd::ShowPage()
{
    ShowThumb();
    viewport()->update();
}

void CTextListWnd::ShowThumb()
{
    const auto thumb = Page().Thumb();
    // Moving the thumb from here does not move the page again, since scrollContentsBy ignores the
    // vertical part.
    verticalScrollBar()->setValue(thumb.value_or(0));
    const auto policy = PolicyOf(verticalScrollBar(), thumb.has_value(), Has(LBS_DISABLENOSCROLL));
    // Set on a change alone, because a new policy lays out the viewport again and can lead back
    // here through resizeEvent.
    if (policy != verticalScrollBarPolicy())
        setVerticalScrollBarPolicy(policy);
}

// The thumb only reports where the page is.
void CTextListWnd::scrollContentsBy(int dx, int /*dy*/)
{
    if (dx != 0)
        viewport()->update();
}

void CTextListWnd::UpdateHorizontalBar()
{
    QScrollBar* bar = horizontalScrollBar();
    // An extent of 900 in a viewport of 600 gives a range of 0 to 300; a narrower extent gives 0,
    // which hides or disables the bar.
    bar->setRange(0, std::max(extent_ - viewport()->width(), 0));
    bar->setPageStep(viewport()->width());
    bar->setSingleStep(fontMetrics().averageCharWidth());
    const auto policy = PolicyOf(bar, bar->maximum() > 0, Has(LBS_DISABLENOSCROLL) && Has(WS_HSCROLL));
    if (policy != horizontalScrollBarPolicy())
        setHorizontalScrollBarPolicy(policy);
}

QTextOption CTextListWnd::TextOption() const
{
    const qreal unit = QFontMetricsF(font()).horizontalAdvance(u'x') / kTabUnitsPerCharacter;
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::NoWrap);
    // With characters 8 pixels wide a unit is 2, so a single stop of 16 puts a tab every 32
    // pixels. With no stops or several, the distance is the default, which also serves beyond the
    // last stop.
    option.setTabStopDistance(unit * (tabStops_.size() == 1 ? tabStops_.front() : kDefaultTabDistance));
    QList<qreal> stops;
    for (const int stop : tabStops_)
        stops << unit * stop;
    option.setTabArray(stops);
    return option;
}

void CTextListWnd::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().brush(QPalette::Active, QPalette::Base));
    const int last = std::min(event->rect().bottom() / lineHeight_, Page().Size() - 1);
    for (int index = event->rect().top() / lineHeight_; index <= last; ++index) {
        // Keeps the pen, font or clipping set for one line, perhaps by the owner, from reaching
        // the next.
        painter.save();
        DrawLine(painter, index);
        painter.restore();
    }
}

void CTextListWnd::DrawLine(QPainter& painter, int index)
{
    const int scrolled = horizontalScrollBar()->value();
    // Starts left of the viewport by the scrolled distance and still ends at its right edge:
    // scrolled by 50 in a width of 600, it runs from -50 and is 650 wide.
    const QRect rect(-scrolled, index * lineHeight_, viewport()->width() + scrolled, lineHeight_);
    const TextPage::Line& line = Page().At(index);
    const bool selected = box_.IsSelected(index);
    if (Has(LBS_OWNERDRAWFIXED)) {
        ui::Send(Page().Owner(), WM_DRAWITEM{{}, Page().Id(), painter, rect, line.key, selected});
    } else {
        // Always the active colours: a found line has to stand out while the find dialog disables the main window.
        if (selected)
            painter.fillRect(rect, palette().brush(QPalette::Active, QPalette::Highlight));
        painter.setPen(palette().color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(rect.adjusted(kTextIndent, 0, 0, 0), line.text, TextOption());
    }
    // Drawn last, over the owner's drawing too. A caret outside the page has no index and so
    // matches no line.
    if (hasFocus() && box_.CaretIndex() == index) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void CTextListWnd::resizeEvent(QResizeEvent*)
{
    MeasurePage();
}

void CTextListWnd::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // Without an item height the font decides the line height, and with it the capacity.
    if (event->type() == QEvent::FontChange)
        MeasurePage();
}

// Offers the key first as a key and then as a character. True means that the list must not act on
// it as well.
bool CTextListWnd::OfferToOwner(const QKeyEvent* event)
{
    const int caretIndex = box_.CaretIndex().value_or(kListError);
    if (ui::Send(Page().Owner(), WM_VKEYTOITEM{.key = event->key(), .caretIndex = caretIndex}))
        return true;
    if (event->text().isEmpty())
        return false;
    const auto chosen =
        ui::Send(Page().Owner(), WM_CHARTOITEM{.character = event->text()[0], .caretIndex = caretIndex});
    // No answer, or a place without a line, leaves the key to the list's own handling.
    if (!chosen || Page().AddressAt(*chosen) == kNoKey)
        return false;
    box_.Select(Page().AddressAt(*chosen));
    ShowPage();
    Notify(LBN_SELCHANGE);
    return true;
}

void CTextListWnd::keyPressEvent(QKeyEvent* event)
{
    // Set before OnKey, which reads it to choose between extending and starting afresh. The press
    // of Shift itself is tested too, so that nothing hangs on the modifiers sent with it.
    box_.SetShift(event->key() == Qt::Key_Shift || event->modifiers().testFlag(Qt::ShiftModifier));
    if (Has(LBS_WANTKEYBOARDINPUT) && OfferToOwner(event))
        return;
    if (!box_.OnKey(event->key()))
        return QAbstractScrollArea::keyPressEvent(event);
    ShowPage();
    // Unlike the mouse, a key is reported whatever the style.
    ui::Send(Page().Owner(), WM_LISTCOMMAND{.control = Page().Id(), .code = LBN_SELCHANGE});
}

void CTextListWnd::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift)
        box_.SetShift(false);
    QAbstractScrollArea::keyReleaseEvent(event);
}

int CTextListWnd::IndexAt(const QMouseEvent* event) const
{
    // May lie outside the page during a drag; the box takes the nearest line then.
    return event->pos().y() / lineHeight_;
}

void CTextListWnd::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        // Taken from the event, because Shift may have gone down while another window had the
        // focus.
        box_.SetShift(event->modifiers().testFlag(Qt::ShiftModifier));
        box_.OnButtonDown(IndexAt(event));
        ShowPage();
    } else if (event->button() == Qt::RightButton) {
        ui::Send(Page().Owner(), WM_RBUTTONDOWN{.point = event->pos()});
    }
}

void CTextListWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!box_.IsDragging())
        return;
    // Puts the caret on the edge line when the mouse is beyond it, which OnAutoScroll needs before
    // it scrolls.
    box_.OnDrag(IndexAt(event));
    ShowPage();
    if (const int y = event->pos().y(); y >= 0 && y < Page().Capacity() * lineHeight_) {
        autoScroll_.Stop();
    } else if (!autoScroll_.IsActive()) {
        autoScroll_.StartRepeating(kAutoScrollInterval, [this] {
            box_.OnAutoScroll();
            ShowPage();
        });
    }
}

void CTextListWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !box_.IsDragging())
        return;
    autoScroll_.Stop();
    box_.OnButtonUp();
    // The owner hears of the selection at the end of the drag, not for each line passed.
    Notify(LBN_SELCHANGE);
}

void CTextListWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second quick click of another button arrives as a double click and is treated as a
    // press. For the left button no new drag starts, so the release that follows is ignored.
    if (event->button() != Qt::LeftButton)
        mousePressEvent(event);
    else if (box_.CaretIndex())
        Notify(LBN_DBLCLK);
}

void CTextListWnd::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() == 0)
        return QAbstractScrollArea::wheelEvent(event);
    // Collects small turns until they make a line. At 3 lines a step, a turn of 15 adds 45 and
    // scrolls nothing; the third makes 135, which scrolls one line and keeps 15. The sign is
    // reversed because turning the wheel up is positive in Qt, while a positive scroll goes down.
    wheelRest_ -= event->angleDelta().y() * QApplication::wheelScrollLines();
    Page().Scroll(wheelRest_ / QWheelEvent::DefaultDeltasPerStep);
    wheelRest_ %= QWheelEvent::DefaultDeltasPerStep;
    ShowPage();
}

void CTextListWnd::focusInEvent(QFocusEvent*)
{
    // The focus frame is drawn just while the list has the focus, so gaining it needs a repaint.
    viewport()->update();
    Notify(LBN_SETFOCUS);
}

void CTextListWnd::focusOutEvent(QFocusEvent*)
{
    // The release of the key or the button will go elsewhere.
    box_.SetShift(false);
    box_.OnButtonUp();
    autoScroll_.Stop();
    viewport()->update();
    Notify(LBN_KILLFOCUS);
}

void CTextListWnd::Notify(ListNotification code)
{
    if (Has(LBS_NOTIFY))
        ui::Send(Page().Owner(), WM_LISTCOMMAND{.control = Page().Id(), .code = code});
}

} // namespace twstatus
