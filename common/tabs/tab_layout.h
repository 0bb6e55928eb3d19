#pragma once

#include <QRect>

#include <vector>

namespace common {

constexpr int kNoTab = -1;

/// The distances in which one kind of tab window differs from another.
struct TabMetrics {
    /// Between the window's edge and all that is drawn.
    QSize margins;
    /// Between the page frame and the page.
    QSize pageMargins;
    /// How far below the tab height a click still hits a tab.
    int hitOverhang = 0;
};

/// Where the tabs, the frame and the page lie in a window of some size.
class TabLayout {
public:
    /// How much larger than the others the current tab is drawn, on every side.
    static constexpr int kCurrentTabGrowth = 2;

    /// `widths` are those of the captions.
    TabLayout(const TabMetrics& metrics, QSize window, const std::vector<int>& widths);

    QRect TabRect(int index) const { return tabs_.at(index); }
    QRect Frame() const;
    QRect PageRect() const;
    int TabAt(QPoint point) const;

private:
    TabMetrics metrics_;
    QRect area_;
    std::vector<QRect> tabs_;
};

/// The rectangle grown on every side; a negative number shrinks it.
constexpr QRect Grown(const QRect& rect, int by)
{
    return rect.adjusted(-by, -by, by, by);
}

} // namespace common
