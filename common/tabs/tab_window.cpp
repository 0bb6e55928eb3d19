/*
 * Keeps a row of tabs and shows the page of the current one. SetTabCount comes first, SetTab then
 * fills the tabs, and SwitchTo moves between them. Geometry is worked out anew from the window
 * size and tab widths whenever it is needed, so there is no stored layout to keep in step.
 * Painting goes from the frame to the back tabs to the current tab.
 */
#include "common/tabs/tab_window.h"

#include "platform/ui/application.h"

#include <QPainter>
#include <qdrawutil.h>

namespace common {
namespace {

constexpr int kCaptionPadding = 6;
constexpr int kCaptionInset = 4;
/// How far the captions of the tabs at the back sit below the current one's.
constexpr int kCaptionDrop = 2;

void DrawLines(QPainter& painter, const QColor& colour, std::initializer_list<QPoint> points)
{
    painter.setPen(colour);
    painter.drawPolyline(points.begin(), static_cast<int>(points.size()));
}

void DrawFrame(QPainter& painter, const QRect& frame, const QPalette& palette)
{
    // The dark border is two pixels wide. The lines below paint over its inner left and top in the
    // light colour and its outer bottom and right in black, so they must come after it.
    qDrawPlainRect(&painter, frame, palette.color(QPalette::Dark), 2, &palette.button());
    const QRect inner = Grown(frame, -1);
    DrawLines(painter, palette.color(QPalette::Light),
              {inner.bottomLeft() - QPoint(0, 1), inner.topLeft(), inner.topRight() - QPoint(1, 0)});
    DrawLines(painter, Qt::black, {frame.bottomLeft(), frame.bottomRight(), frame.topRight()});
}

void DrawTab(QPainter& painter, const QRect& tab, const QPalette& palette)
{
    // Unlike QRect::right() and bottom(), these lie one pixel outside the rectangle. The bottom is
    // left without a line, so that the tab opens onto the frame.
    const int left = tab.x(), top = tab.y(), right = left + tab.width(), bottom = top + tab.height();
    painter.fillRect(QRect(QPoint(left + 2, top + 2), QPoint(right - 2, bottom)), palette.button());
    DrawLines(painter, palette.color(QPalette::Dark), {{left, bottom}, {left, top + 3}});
    DrawLines(painter, palette.color(QPalette::Dark), {{left + 3, top}, {right - 1, top}, {right - 1, bottom}});
    DrawLines(painter, palette.color(QPalette::Light),
              {{left + 1, bottom}, {left + 1, top + 3}, {left + 3, top + 1}, {right - 2, top + 1}});
    DrawLines(painter, Qt::black, {{right, bottom}, {right, top + 3}});
}

} // namespace

int TabWindow::SetTabCount(int count)
{
    if (count <= 0)
        return kRefused;
    // Must precede the assignment: the old page is hidden through its tab entry, which is gone
    // afterwards. The page itself is not deleted and remains a child of this window.
    SwitchTo(kNoTab);
    tabs_.assign(count, {});
    OnTabsReplaced();
    return kDone;
}

int TabWindow::SetTab(int index, int width, const QString& caption, QWidget* page, bool enabled)
{
    // Measuring needs a caption, though an empty one that is not null will do. A refusal changes
    // nothing.
    if (!Tab(index) || (width == kMeasure ? caption.isNull() : width <= 0))
        return kRefused;
    TabItem& tab = tabs_[index];
    tab.width = width == kMeasure ? MeasureTabText(caption) : width;
    tab.enabled = enabled;
    if (!caption.isNull())
        tab.caption = caption;
    if (page && page != tab.page) {
        if (tab.page && index == current_)
            tab.page->hide();
        tab.page = page;
        // Changing the parent hides a widget, so visibility has to be set after this.
        page->setParent(this);
        // A page that is not told to hide would appear together with this window.
        page->setVisible(index == current_);
        PlaceCurrentPage();
    }
    update();
    return kDone;
}

const TabItem* TabWindow::Tab(int index) const
{
    // The current index may be kNoTab, so callers rely on getting null here rather than checking
    // first.
    return index >= 0 && index < TabCount() ? &tabs_[index] : nullptr;
}

QWidget* TabWindow::GetTabPage(int index) const
{
    return Tab(index) ? Tab(index)->page.data() : nullptr;
}

TabLayout TabWindow::LayoutTabs() const
{
    std::vector<int> widths;
    std::ranges::transform(tabs_, std::back_inserter(widths), &TabItem::width);
    return {metrics_, size(), widths};
}

int TabWindow::MeasureTabText(const QString& caption)
{
    // The ampersand that marks a mnemonic is not counted in the width.
    return QFontMetrics(ui::SystemFont()).size(Qt::TextShowMnemonic, caption).width() + kCaptionPadding;
}

int TabWindow::SwitchTo(int index)
{
    // Whether the tab is enabled is not checked here; IsSelectable answers that for the caller.
    const int previous = std::exchange(current_, index);
    if (QWidget* page = GetTabPage(previous)) {
        // The focus stays among the tabs, and does not move on to the dialog's next control.
        if (focusPolicy() != Qt::NoFocus && page->isAncestorOf(window()->focusWidget()))
            setFocus();
        page->hide();
    }
    // Only the current page follows a resize, so a page that was at the back may have an outdated
    // geometry until this call.
    PlaceCurrentPage();
    if (QWidget* page = GetTabPage(current_))
        page->show();
    update();
    return previous;
}

void TabWindow::PlaceCurrentPage()
{
    if (QWidget* page = GetTabPage(current_))
        PlacePage(*page, LayoutTabs().PageRect());
}

void TabWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TabLayout layout = LayoutTabs();
    DrawFrame(painter, layout.Frame(), palette());
    for (int index = 0; index < TabCount(); ++index) {
        if (index == current_)
            continue;
        const QRect rect = layout.TabRect(index);
        DrawTab(painter, rect, palette());
        // A caption measured at 50 pixels gets a width of 56 and a tab of 61, which leaves 53 for
        // the text after the insets.
        DrawTabText(painter, Grown(rect, -kCaptionInset).translated(0, kCaptionDrop), tabs_[index], false);
    }
    // Last, so that it covers its neighbours' edges and opens the frame.
    if (Tab(current_)) {
        const QRect rect = Grown(layout.TabRect(current_), TabLayout::kCurrentTabGrowth);
        DrawTab(painter, rect, palette());
        DrawTabText(painter, Grown(rect, -kCaptionInset), tabs_[current_], true);
    }
}

void TabWindow::resizeEvent(QResizeEvent*)
{
    PlaceCurrentPage();
}

} // namespace common
