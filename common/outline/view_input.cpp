// The mouse and the keys of an outline. While a window has captured the mouse, buttons and released keys do nothing.

#include "common/outline/view.h"
#include "platform/ui/controls.h"

#include <QMouseEvent>

namespace outline {
namespace {

bool IsFreeLeftButton(const QMouseEvent* event)
{
    return event->button() == Qt::LeftButton && !QWidget::mouseGrabber();
}

} // namespace

// Looks at the current row alone. Without one the rectangle is empty, so the function returns
// before ItemAt could yield null.
RowPart View::HitTest(QPoint point) const
{
    const int row = CurrentRow();
    const QRect rect = RowRect(row);
    if (!rect.contains(point))
        return RowPart::None;
    const RowParts parts = PartsOf(*ItemAt(row));
    // Measured from the row's own left edge, which moves with sideways scrolling: at 30 pixels
    // scrolled, the edge is at -30 and a point at 5 gives 35.
    const int x = point.x() - rect.left();
    if (parts.expandBox.Contains(x))
        return RowPart::ExpandBox;
    if (parts.checkBox.Contains(x))
        return RowPart::CheckBox;
    return x >= parts.textArea ? RowPart::TextArea : RowPart::None;
}

void View::mousePressEvent(QMouseEvent* event)
{
    if (!IsFreeLeftButton(event))
        return;
    // Goes first, because it moves the caret to the clicked row, the one that HitTest examines.
    QListView::mousePressEvent(event);
    if (HitTest(event->pos()) == RowPart::ExpandBox) {
        pressedBox_ = ItemAt(CurrentRow())->weak_from_this();
        RepaintItem(ItemAt(CurrentRow()));
    }
    // Sent even when the row was already selected, unlike after moves and releases.
    if (RowAt(event->pos()) != kNoRow)
        NotifyOwner();
}

void View::mouseMoveEvent(QMouseEvent* event)
{
    NotifyIfSelectionChanges([&] { QListView::mouseMoveEvent(event); });
}

void View::mouseReleaseEvent(QMouseEvent* event)
{
    // Comes before the button check, so that the box never stays drawn as pressed. The pointer may
    // be null if the item has gone, which RepaintItem accepts.
    RepaintItem(std::exchange(pressedBox_, {}).lock().get());
    if (!IsFreeLeftButton(event))
        return;
    NotifyIfSelectionChanges([&] { QListView::mouseReleaseEvent(event); });
    // pressedBox_ only affects the drawing; what toggles depends on where the button comes up.
    const RowPart part = HitTest(event->pos());
    if (part == RowPart::ExpandBox)
        ToggleExpansion(CurrentRow());
    else if (part == RowPart::CheckBox)
        ToggleCheck(CurrentRow());
}

void View::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The boxes are left out because each release over them already toggles, the one after a
    // double click too.
    if (IsFreeLeftButton(event) && HitTest(event->pos()) == RowPart::TextArea)
        ToggleExpansion(CurrentRow());
}

void View::keyPressEvent(QKeyEvent* event)
{
    pressedKey_ = event->key();
    const bool typed = !event->text().isEmpty() && event->text().front().isPrint() && event->key() != Qt::Key_Space;
    // keyboardSearch notifies the owner itself, so it is not wrapped as the other branch is.
    if (typed && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        keyboardSearch(event->text());
    else
        NotifyIfSelectionChanges([&] { QListView::keyPressEvent(event); });
}

void View::keyReleaseEvent(QKeyEvent* event)
{
    const int row = CurrentRow();
    // The Enter that closes a dialog or a menu is released over the list that gets the focus back.
    const bool pressedHere = pressedKey_ == event->key();
    // A quick typist lets go of one key only after pressing the next.
    if (pressedHere)
        pressedKey_ = 0;
    // A held key also sends releases while repeating; only the real one may toggle. Each repeated
    // press sets pressedKey_ anew, so the last release still matches.
    if (row == kNoRow || !pressedHere || event->isAutoRepeat() || mouseGrabber())
        return QListView::keyReleaseEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ToggleExpansion(row);
    else if (event->key() == Qt::Key_Space && PartsOf(*ItemAt(row)).checkBox.to > 0)
        ToggleCheck(row);
    else
        QListView::keyReleaseEvent(event);
}

void View::keyboardSearch(const QString& typed)
{
    // The space bar belongs to the check box.
    if (typed.isEmpty() || typed.front().isSpace())
        return;
    const int current = CurrentRow();
    // Searches below the current row first and then from the top, so typing the same letter again
    // steps through its matches in a circle.
    int found = FindRowByChar(current + 1, typed.front());
    if (found == kNoRow)
        found = FindRowByChar(0, typed.front());
    if (found == kNoRow || found == current)
        return;
    SetCurrentRow(found);
    SetTopRow(found);
    NotifyOwner();
}

QItemSelectionModel::SelectionFlags View::selectionCommand(const QModelIndex& index, const QEvent* event) const
{
    // The Ctrl key cannot take a single selection away.
    const auto command = QListView::selectionCommand(index, event);
    return selectionMode() == SingleSelection && command.testFlag(QItemSelectionModel::Deselect)
               ? QItemSelectionModel::ClearAndSelect
               : command;
}

void View::NotifyOwner()
{
    ui::Send(owner_, LBN_SELCHANGE{.controlId = ui::ControlId(this)});
}

void View::NotifyIfSelectionChanges(const std::function<void()>& action)
{
    // A copy, since the action changes the model's selection. A caret that moves without changing
    // it sends nothing.
    const QItemSelection before = selectionModel()->selection();
    action();
    if (selectionModel()->selection() != before)
        NotifyOwner();
}

} // namespace outline
