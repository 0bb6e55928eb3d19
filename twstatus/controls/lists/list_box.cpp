/*
 * Turns mouse, key and focus events on a list view into notification codes for a derived class,
 * which also paints the rows. Painting runs from the view through the delegate to `DrawItem`. Key
 * presses, mouse moves and releases go to Qt's handler first, and the selection is then compared
 * with what it was before, so a change made through `SetCurSel` stays silent. The row height is
 * fixed at construction, while the width follows the extent.
 */
#include "twstatus/controls/lists/list_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace twstatus {

int SystemFontHeight()
{
    // Never less than the small pictures that rows show.
    constexpr int kLeastHeight = 16;
    return std::max(kLeastHeight, QFontMetrics(QApplication::font()).height());
}

class OwnerDrawnListBox::Delegate final : public QAbstractItemDelegate {
public:
    explicit Delegate(OwnerDrawnListBox* list) : QAbstractItemDelegate(list), list_(*list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // The width stays at least one pixel, since the extent is 0 until it is set and an item of
        // no width would be empty.
        return {std::max(1, list_.extent_), list_.rowHeight_};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        painter->setFont(option.font);
        list_.DrawItem(*painter, option.rect, index.row(), option.state.testFlag(QStyle::State_Selected));
        painter->restore();
        // Drawn after `restore`, so that nothing `DrawItem` did to the painter affects the focus
        // frame, and on top of what it painted.
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            painter->save();
            painter->setPen(QPen(list_.palette().mid(), 0, Qt::DotLine));
            // `drawRect` with a thin pen covers one pixel more than the rectangle's size, so it is
            // shrunk to stay inside the row.
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }

private:
    OwnerDrawnListBox& list_;
};

OwnerDrawnListBox::OwnerDrawnListBox(int rowHeight) : rowHeight_(rowHeight)
{
    // `setItemDelegate` takes no ownership; the delegate is freed as a child of the list.
    setItemDelegate(new Delegate(this));
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollMode(ScrollPerPixel);
}

int OwnerDrawnListBox::GetCurSel() const
{
    // Must come first: the caret can remain on a row when nothing is selected, and `front` needs a
    // non-empty vector.
    if (!selectionModel()->hasSelection())
        return kListError;
    return SelectsMany() ? currentIndex().row() : SelectedRows().front();
}

int OwnerDrawnListBox::SetCurSel(int row)
{
    if (!HasRow(row)) {
        // Clears the selection only; the caret stays where it was.
        clearSelection();
        return kListError;
    }
    selectionModel()->setCurrentIndex(IndexOf(row), QItemSelectionModel::ClearAndSelect);
    scrollTo(IndexOf(row));
    return row;
}

std::vector<int> OwnerDrawnListBox::SelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    // The selection model gives the indexes in no promised order.
    std::ranges::sort(rows);
    return rows;
}

void OwnerDrawnListBox::SetHorizontalExtent(int pixels)
{
    extent_ = pixels;
    // The delegate's size hint reads `extent_`, so the items must be laid out again; the delay
    // lets several changes share one layout.
    scheduleDelayedItemsLayout();
}

void OwnerDrawnListBox::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // Qt may also scroll sideways to bring an item into view, so the horizontal position is put
    // back afterwards.
    const int position = horizontalScrollBar()->value();
    QListView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(position);
}

QItemSelectionModel::SelectionFlags OwnerDrawnListBox::selectionCommand(const QModelIndex& index,
                                                                        const QEvent* event) const
{
    // Qt lets Ctrl take the one selection away.
    const auto command = QListView::selectionCommand(index, event);
    // A lone selected row stays selected under Ctrl; with several selectable, Qt's command passes
    // unchanged.
    return !SelectsMany() && command.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate : command;
}

void OwnerDrawnListBox::WatchSelection(const std::function<void()>& input)
{
    // A copy, because `input` may alter the live selection before the two are compared.
    const QItemSelection before = selectionModel()->selection();
    input();
    if (selectionModel()->selection() != before)
        Notify(LBN_SELCHANGE);
}

void OwnerDrawnListBox::mousePressEvent(QMouseEvent* event)
{
    // Other buttons select nothing here and send nothing.
    if (event->button() != Qt::LeftButton)
        return;
    QListView::mousePressEvent(event);
    // Sent even if the row was selected already; a press below the last row sends nothing.
    if (indexAt(event->pos()).isValid())
        Notify(LBN_SELCHANGE);
}

void OwnerDrawnListBox::mouseMoveEvent(QMouseEvent* event)
{
    WatchSelection([&] { QListView::mouseMoveEvent(event); });
}

void OwnerDrawnListBox::mouseReleaseEvent(QMouseEvent* event)
{
    WatchSelection([&] { QListView::mouseReleaseEvent(event); });
}

void OwnerDrawnListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt's handler is not called, so the second press neither changes the selection nor sends
    // another `LBN_SELCHANGE`.
    if (event->button() == Qt::LeftButton)
        Notify(LBN_DBLCLK);
}

void OwnerDrawnListBox::keyPressEvent(QKeyEvent* event)
{
    WatchSelection([&] { QListView::keyPressEvent(event); });
}

void OwnerDrawnListBox::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    Notify(LBN_SETFOCUS);
}

void OwnerDrawnListBox::focusOutEvent(QFocusEvent* event)
{
    QListView::focusOutEvent(event);
    // A list that is hidden may be going down with its parent.
    if (isVisible())
        Notify(LBN_KILLFOCUS);
}

} // namespace twstatus
