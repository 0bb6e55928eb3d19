/*
 * A tab control whose pages the operator picks by mouse or arrow keys. Both routes end in
 * ChooseTab, which switches through SelectTab and then tells the creating window; SelectTab by
 * itself tells only the two pages. The base class holds the tabs and the current index, while this
 * class adds menus, margins, page placement and focus. Pages are child widgets while tabs hold
 * them, so they must be detached before this window is destroyed.
 */
#include "twstatus/controls/tabs/tab_window.h"

#include "platform/ui/commands.h"
#include "platform/ui/controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace twstatus {
namespace {

constexpr common::TabMetrics kMetrics{.margins = {6, 8}, .pageMargins = {6, 8}, .hitOverhang = 3};
constexpr int kCaptionPixels = 11;

/// The page in the middle of the room, and no larger than it.
QRect CentrePage(QSize page, const QRect& room)
{
    // A page 101 wide in a room 288 wide leaves 187 spare, so it starts 93 from the left; one 500
    // wide is cut to 288.
    const QSize size = page.boundedTo(room.size());
    const QSize spare = room.size() - size;
    return {room.topLeft() + QPoint(spare.width() / 2, spare.height() / 2), size};
}

/// The page's first control that takes the focus, or else the page itself.
QWidget* FirstTabStop(QWidget* page)
{
    // The focus chain is a ring through the whole window, so the walk ends back at the page and
    // must skip controls outside it.
    for (QWidget* next = page->nextInFocusChain(); next != page; next = next->nextInFocusChain()) {
        if (page->isAncestorOf(next) && next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus))
            return next;
    }
    return page;
}

} // namespace

CTWTabWnd::CTWTabWnd(const ui::Resources& resources) : TabWindow(kMetrics), resources_(resources)
{
    setFocusPolicy(Qt::ClickFocus);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

// Qt deletes a widget's children with it, so each direct child is detached first; a page's own
// controls stay in the page.
CTWTabWnd::~CTWTabWnd()
{
    // Also the pages that no tab holds any more.
    for (QWidget* page : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        page->setParent(nullptr);
}

void CTWTabWnd::Create(QWidget* parent, const QRect& rect, ui::Id id)
{
    border_ = true;
    setFocusPolicy(Qt::StrongFocus);
    Attach(parent, rect, id);
}

bool CTWTabWnd::CreateTabs(QWidget* parent, const QRect& rect, ui::Id id, int tabCount, bool centrePages)
{
    centrePages_ = centrePages;
    // A refused count returns before Attach, so the window is neither given its parent nor shown.
    if (SetTabCount(tabCount) == kRefused)
        return false;
    Attach(parent, rect, id);
    return true;
}

void CTWTabWnd::Attach(QWidget* parent, const QRect& rect, ui::Id id)
{
    notify_ = parent;
    ui::Tag(this, id)->setParent(parent);
    setGeometry(rect);
    show();
}

int CTWTabWnd::SelectTab(int index)
{
    if (index == CurrentTab())
        return index;
    if (!IsSelectable(index))
        return kRefused;
    // The switch comes first, so both pages get their messages when the new tab is already
    // current.
    const int previous = SwitchTo(index);
    ui::Send(GetTabPage(previous), WM_TABPAGEHIDE{.shown = GetTabPage(index)});
    ui::Send(GetTabPage(index), WM_TABPAGESHOW{.hidden = GetTabPage(previous)});
    return previous;
}

void CTWTabWnd::EnableTab(int index, bool enabled)
{
    if (Tab(index) && std::exchange(tabs_[index].enabled, enabled) != enabled)
        update();
}

void CTWTabWnd::SetTabMenu(int index, ui::Id menu, QObject* target)
{
    if (Tab(index))
        menus_[index] = {menu, target};
}

void CTWTabWnd::EqualizeTabWidths()
{
    if (tabs_.empty())
        return;
    const int widest = std::ranges::max_element(tabs_, {}, &CTabItem::width)->width;
    for (CTabItem& tab : tabs_)
        tab.width = widest;
    update();
}

void CTWTabWnd::ChangeMargins(QSize& margins, int x, int y)
{
    // SetMargins(0, -1) turns {6, 8} into {0, 8}; the page then has to move with its room.
    margins = {x < 0 ? margins.width() : x, y < 0 ? margins.height() : y};
    PlaceCurrentPage();
    update();
}

void CTWTabWnd::ReleasePages(QWidget* heir)
{
    for (CTabItem& tab : tabs_) {
        if (QWidget* page = std::exchange(tab.page, nullptr)) {
            page->hide();
            page->setParent(heir);
        }
    }
}

void CTWTabWnd::PlacePage(QWidget& page, const QRect& room)
{
    // setGeometry marks the page as resized, so adjustSize applies at most before its first
    // placement; after that its current size is centred.
    if (centrePages_ && !page.testAttribute(Qt::WA_Resized))
        page.adjustSize();
    page.setGeometry(centrePages_ ? CentrePage(page.size(), room) : room);
}

void CTWTabWnd::DrawTabText(QPainter& painter, const QRect& rect, const CTabItem& tab, bool current)
{
    if (current && hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        // drawRect paints one pixel beyond the width and height, so the dots land just outside the
        // text area on all four sides.
        painter.drawRect(rect.adjusted(-1, -1, 0, 0));
    }
    QFont captionFont = font();
    captionFont.setPixelSize(kCaptionPixels);
    captionFont.setBold(current);
    painter.setFont(captionFont);
    painter.setPen(palette().color(tab.enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, tab.caption);
}

void CTWTabWnd::paintEvent(QPaintEvent* event)
{
    TabWindow::paintEvent(event);
    if (border_) {
        QPainter painter(this);
        qDrawPlainRect(&painter, rect(), Qt::black);
    }
}

void CTWTabWnd::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const int hit = HitTestTab(event->pos());
    if (event->button() == Qt::LeftButton)
        ChooseTab(hit);
    else if (event->button() == Qt::RightButton && hit == CurrentTab() && IsSelectable(hit))
        ShowTabMenu(hit, mapToGlobal(event->pos()));
}

// Also gets the keys for which a page's controls have no use, and passes every key on.
void CTWTabWnd::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Down)
        StepTab(1);
    else if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Up)
        StepTab(-1);
}

bool CTWTabWnd::focusNextPrevChild(bool next)
{
    QWidget* page = GetTabPage(CurrentTab());
    // Only Tab pressed on the tabs themselves enters the page; from a control inside it the usual
    // order must go on, or the focus would jump back to the first one.
    if (!next || !hasFocus() || !page)
        return TabWindow::focusNextPrevChild(next);
    FirstTabStop(page)->setFocus(Qt::TabFocusReason);
    return true;
}

void CTWTabWnd::ChooseTab(int index)
{
    if (index == CurrentTab() || !IsSelectable(index))
        return;
    SelectTab(index);
    ui::Send(notify_, WM_TABSELCHANGED{.control = ui::ControlId(this), .tab = index});
}

void CTWTabWnd::StepTab(int direction)
{
    // With no current tab the loop below might never meet its end condition, and with no tabs it
    // would divide by zero.
    if (CurrentTab() == common::kNoTab)
        return;
    int index = CurrentTab();
    // Adding the count keeps the remainder positive: from 0 of 3, a step of -1 gives 2. Back at
    // the current tab, ChooseTab does nothing.
    do
        index = (index + direction + TabCount()) % TabCount();
    while (index != CurrentTab() && !IsSelectable(index));
    ChooseTab(index);
}

void CTWTabWnd::ShowTabMenu(int index, QPoint position)
{
    // A tab without a menu yields id 0 here, and so no popup. The copy stays valid if a command
    // clears menus_.
    const TabMenu menu = menus_[index];
    const ui::MenuItems* popups = menu.id && menu.target ? resources_.Menu(menu.id) : nullptr;
    if (!popups || popups->empty())
        return;
    ui::Commands commands(window(), [menu] { return std::vector<QObject*>{menu.target}; });
    commands.TrackPopup(popups->front().items, position);
}

} // namespace twstatus
