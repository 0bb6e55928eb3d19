#pragma once

#include "common/tabs/tab_window.h"
#include "platform/ui/id.h"
#include "platform/ui/messages.h"

namespace unitdesk {

using CUDTabItem = common::TabItem;

/// Tells a tab window's parent that another tab has become current, by whatever means.
struct WM_TABCHANGED : ui::Message<0x401> {
    int tab;
};

/// The base of every page: a plain light grey window.
class CUDTabSheet : public QWidget {
public:
    CUDTabSheet();
};

/// The tabs of the information sheets.
class CUDTabWnd : public common::TabWindow {
public:
    CUDTabWnd();

    /// False for a count below 1.
    bool Create(QWidget* parent, const QRect& rect, ui::Id id, int tabCount);

    int SetTabInfo(int index, int width, const QString& text, QWidget* page, bool enabled)
    {
        return SetTab(index, width, text, page, enabled);
    }

    /// Returns the tab that was current; -1, and no change, for a tab that is missing or disabled.
    int SetCurrentTab(int index);
    int TabFromPoint(QPoint point) const { return LayoutTabs().TabAt(point); }

protected:
    void DrawTabText(QPainter& painter, const QRect& rect, const CUDTabItem& tab, bool current) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace unitdesk
