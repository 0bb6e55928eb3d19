/*
 * Draws the tabs and decides which one becomes current. A left click is turned into a tab index
 * and goes through SetCurrentTab, the same way as a call from the program, so both obey the same
 * checks and send the same message to the parent.
 */
#include "unitdesk/shell/tabs/tab_window.h"

#include "platform/ui/controls.h"
#include "unitdesk/shell/support/res_library.h"

#include <QMouseEvent>
#include <QPainter>

namespace unitdesk {
namespace {

constexpr common::TabMetrics kMetrics{.margins = {4, 4}, .pageMargins = {5, 5}, .hitOverhang = 5};

} // namespace

CUDTabSheet::CUDTabSheet()
{
    setAutoFillBackground(true);
}

CUDTabWnd::CUDTabWnd() : TabWindow(kMetrics)
{
    setAutoFillBackground(true);
}

bool CUDTabWnd::Create(QWidget* parent, const QRect& rect, ui::Id id, int tabCount)
{
    // The count is tried first, so a refused one leaves parent, id and geometry as they were.
    if (SetTabCount(tabCount) == kRefused)
        return false;
    setParent(parent);
    ui::SetControlId(this, id);
    setGeometry(rect);
    show();
    return true;
}

int CUDTabWnd::SetCurrentTab(int index)
{
    if (index == CurrentTab())
        return index;
    if (!IsSelectable(index))
        return kRefused;
    // The message follows the switch, so a parent that handles it already finds the new tab
    // current.
    const int previous = SwitchTo(index);
    ui::Send(parent(), WM_TABCHANGED{.tab = index});
    return previous;
}

void CUDTabWnd::DrawTabText(QPainter& painter, const QRect& rect, const CUDTabItem& tab, bool current)
{
    painter.setFont(current || !tab.enabled ? GetBoldFont() : GetNormalFont());
    painter.setPen(tab.enabled ? palette().color(QPalette::ButtonText) : QColor(Qt::darkGray));
    const int place = tab.enabled ? Qt::AlignCenter : Qt::AlignTop | Qt::AlignLeft;
    painter.drawText(rect, place | Qt::TextSingleLine | Qt::TextShowMnemonic, tab.caption);
}

void CUDTabWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SetCurrentTab(TabFromPoint(event->pos()));
}

} // namespace unitdesk
