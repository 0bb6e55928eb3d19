#pragma once

#include "common/tabs/tab_window.h"
#include "platform/ui/messages.h"
#include "platform/ui/resources.h"

#include <map>

namespace twstatus {

using CTabItem = common::TabItem;

/// Tells the window that created the tabs that the operator chose another one.
struct WM_TABSELCHANGED : ui::Message<0x6D1> {
    int control;
    int tab;
};

/// Tells a page that it has been shown in place of `hidden`, which may be null.
struct WM_TABPAGESHOW : ui::Message<0x6D2> {
    QWidget* hidden;
};

/// Tells a page that it has been hidden in favour of `shown`, which may be null.
struct WM_TABPAGEHIDE : ui::Message<0x6D3> {
    QWidget* shown;
};

/// Tabs that the mouse and the arrow keys choose, each with a page and perhaps a context menu.
/// The pages remain the caller's: they outlive this window, hidden and without a parent.
class CTWTabWnd : public common::TabWindow {
public:
    /// Context menus come from `resources`.
    explicit CTWTabWnd(const ui::Resources& resources = ui::ResourcesOf("TWRES.DLL"));
    ~CTWTabWnd() override;

    /// As a control of a dialog: with a border, and reached by the Tab key. It has no tabs yet.
    void Create(QWidget* parent, const QRect& rect, ui::Id id);
    /// With `centrePages`, a page keeps its own size where that fits. False for a count below 1.
    bool CreateTabs(QWidget* parent, const QRect& rect, ui::Id id, int tabCount, bool centrePages);

    /// Returns the tab that was current; -1, and no change, for a tab that is missing or disabled.
    int SelectTab(int index);
    int HitTestTab(QPoint point) const { return LayoutTabs().TabAt(point); }

    void EnableTab(int index, bool enabled);
    /// A right click on the tab, while it is current, opens the menu's first popup. `target` binds its commands.
    void SetTabMenu(int index, ui::Id menu, QObject* target);
    void EqualizeTabWidths();

    // A negative number leaves that margin as it is.
    void SetMargins(int x, int y) { ChangeMargins(metrics_.margins, x, y); }
    void SetPageMargins(int x, int y) { ChangeMargins(metrics_.pageMargins, x, y); }

    /// Takes the pages out of the tabs, and makes them hidden children of `heir`.
    void ReleasePages(QWidget* heir);

protected:
    void PlacePage(QWidget& page, const QRect& room) override;
    void DrawTabText(QPainter& painter, const QRect& rect, const CTabItem& tab, bool current) override;
    void OnTabsReplaced() override { menus_.clear(); }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct TabMenu {
        int id = 0;
        QPointer<QObject> target;
    };

    void Attach(QWidget* parent, const QRect& rect, ui::Id id);
    void ChangeMargins(QSize& margins, int x, int y);
    void ChooseTab(int index);
    void StepTab(int direction);
    void ShowTabMenu(int index, QPoint position);

    const ui::Resources& resources_;
    QPointer<QWidget> notify_;
    std::map<int, TabMenu> menus_;
    bool centrePages_ = false;
    bool border_ = false;
};

} // namespace twstatus
