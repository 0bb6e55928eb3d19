#pragma once

#include "common/tabs/tab_layout.h"

#include <QPointer>
#include <QWidget>

namespace common {

struct TabItem {
    /// Of the caption's room, in pixels.
    int width = 80;
    QString caption;
    QPointer<QWidget> page;
    bool enabled = true;
};

/// A row of tabs over a frame that holds the current tab's page. A derived class decides how a tab is chosen, who is
/// told, and how captions look.
class TabWindow : public QWidget {
public:
    static constexpr int kDone = 0;
    static constexpr int kRefused = -1;
    /// As a width: as wide as the caption needs.
    static constexpr int kMeasure = -1;

    /// Starts afresh with that many default tabs, of which none is current. Refuses a count below 1.
    int SetTabCount(int count);
    /// A null caption or page leaves that as it is. The page becomes a child of this window.
    int SetTab(int index, int width, const QString& caption, QWidget* page, bool enabled);

    int TabCount() const { return static_cast<int>(tabs_.size()); }
    int CurrentTab() const { return current_; }
    /// Null for an index that is no tab.
    const TabItem* Tab(int index) const;
    QWidget* GetTabPage(int index) const;

    TabLayout LayoutTabs() const;
    static int MeasureTabText(const QString& caption);

protected:
    explicit TabWindow(const TabMetrics& metrics) : metrics_(metrics) {}

    bool IsSelectable(int index) const { return Tab(index) && Tab(index)->enabled; }
    /// Makes the tab current and swaps the pages; returns the tab that was current.
    int SwitchTo(int index);
    void PlaceCurrentPage();

    virtual void PlacePage(QWidget& page, const QRect& room) { page.setGeometry(room); }
    /// `rect` is the room for the caption.
    virtual void DrawTabText(QPainter& painter, const QRect& rect, const TabItem& tab, bool current) = 0;
    /// Forgets whatever a derived class keeps for each tab.
    virtual void OnTabsReplaced() {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    TabMetrics metrics_;
    std::vector<TabItem> tabs_;

private:
    int current_ = kNoTab;
};

} // namespace common
