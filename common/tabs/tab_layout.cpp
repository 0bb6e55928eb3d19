/*
 * Computes where the tabs, the frame and the page lie, without drawing anything. The constructor
 * lays the tab rectangles in a row inside the margins, and the other methods derive their answers
 * from these and from the remaining area.
 */
#include "common/tabs/tab_layout.h"

namespace common {
namespace {

constexpr int kTabHeight = 21;
/// What a tab's border adds to its caption's width, and the row's depth to the tab height.
constexpr int kTabBorder = 5;
constexpr int kFrameWidth = 2;
constexpr int kGapAbovePage = 8;
constexpr int kLeastClickableHeight = 11;

QRect Inside(const QRect& rect, QSize margins)
{
    return rect.adjusted(margins.width(), margins.height(), -margins.width(), -margins.height());
}

} // namespace

TabLayout::TabLayout(const TabMetrics& metrics, QSize window, const std::vector<int>& widths)
    : metrics_(metrics), area_(Inside(QRect(QPoint(), window), metrics.margins))
{
    QPoint corner = area_.topLeft() + QPoint(kCurrentTabGrowth, kCurrentTabGrowth);
    for (const int width : widths) {
        // The height is 21 + 5 - 2 = 24, so the row just below the rectangle is the frame's first.
        tabs_.emplace_back(corner, QSize(width + kTabBorder, kTabHeight + kTabBorder - kCurrentTabGrowth));
        // The extra pixel is for the black right edge. From x = 2, a caption width of 80 gives a
        // tab 85 wide, its edge at 87 and the next tab at 88.
        corner.rx() += tabs_.back().width() + 1;
    }
}

QRect TabLayout::Frame() const
{
    QRect frame = area_.adjusted(0, kTabHeight + kTabBorder, 0, 0);
    if (!tabs_.empty()) {
        // The last tab counts at its enlarged size, as it may be the current one. A long row thus
        // stretches the frame, but not the page.
        const QRect last = Grown(tabs_.back(), kCurrentTabGrowth);
        frame.setBottomRight({std::max(frame.right(), last.right()), std::max(frame.bottom(), last.bottom())});
    }
    return frame;
}

QRect TabLayout::PageRect() const
{
    return Inside(area_, metrics_.pageMargins)
        .adjusted(kFrameWidth, kTabHeight + kGapAbovePage, -kFrameWidth, -kFrameWidth);
}

int TabLayout::TabAt(QPoint point) const
{
    const int count = static_cast<int>(tabs_.size());
    // Three tabs need an area more than 8 pixels wide before a click counts.
    if (area_.width() <= 2 * count + 2 || area_.height() < kLeastClickableHeight)
        return kNoTab;
    if (point.y() < area_.top() + kCurrentTabGrowth || point.y() > area_.top() + kTabHeight + metrics_.hitOverhang)
        return kNoTab;
    for (int index = 0; index < count; ++index) {
        // The black edge, one pixel right of the rectangle, belongs to the tab.
        if (point.x() >= tabs_[index].left() && point.x() <= tabs_[index].right() + 1)
            return index;
    }
    return kNoTab;
}

} // namespace common
