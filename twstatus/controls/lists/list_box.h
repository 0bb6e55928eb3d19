#pragma once

#include "platform/ui/messages.h"

#include <QListView>

#include <vector>

namespace twstatus {

enum ListNotification { LBN_SELCHANGE = 1, LBN_DBLCLK = 2, LBN_SETFOCUS = 4, LBN_KILLFOCUS = 5 };

/// The command notification by which a list tells its parent what the operator did. A selection that the program
/// makes is not reported; a click on a row always is.
struct WM_LISTCOMMAND : ui::Message<0x111> {
    int control;
    ListNotification code;
};

/// The result of a list operation that names no row or column, or does not apply.
constexpr int kListError = -1;

/// The character height of the system font, from which rows and headers take their height.
int SystemFontHeight();

/// A list of rows of one height that a derived class paints.
class OwnerDrawnListBox : public QListView {
public:
    int GetCount() const { return model()->rowCount(); }
    bool HasRow(int row) const { return row >= 0 && row < GetCount(); }
    /// The selected row, or with several selectable the one that has the caret; `kListError` when there is none.
    int GetCurSel() const;
    /// Selects that row alone and scrolls to it; a row that does not exist clears the selection.
    int SetCurSel(int row);
    /// In ascending order.
    std::vector<int> SelectedRows() const;
    bool SelectsMany() const { return selectionMode() != SingleSelection; }

    /// The width over which the list scrolls sideways.
    int HorizontalExtent() const { return extent_; }
    void SetHorizontalExtent(int pixels);
    /// Scrolls up or down only: a row is as wide as the list.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    explicit OwnerDrawnListBox(int rowHeight);

    QModelIndex IndexOf(int row) const { return model()->index(row, 0); }
    /// `rect` starts left of the viewport by as much as the list is scrolled.
    virtual void DrawItem(QPainter& painter, const QRect& rect, int row, bool selected) = 0;
    virtual void Notify(ListNotification code) = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Delegate;

    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    /// Lets the list handle the operator's input, and reports a selection that changes by it.
    void WatchSelection(const std::function<void()>& input);

    int rowHeight_;
    int extent_ = 0;
};

} // namespace twstatus
