#pragma once

#include "common/outline/row_drawing.h"
#include "common/outline/row_model.h"
#include "common/outline/tree.h"
#include "platform/ui/id.h"
#include "platform/ui/messages.h"

#include <QListView>
#include <QPointer>

#include <optional>

namespace outline {

/// Tells the owner that the operator has chosen a row, by mouse, keys or typing. The program's changes send nothing.
struct LBN_SELCHANGE : ui::Message<1> {
    int controlId;
};

enum class RowPart { None, ExpandBox, CheckBox, TextArea };

/// What the outline controls share: a tree of items shown as rows of one height, with the mouse and the keys that
/// open, close, check and find them. A control adds its own items, its drawing and the questions to its owner.
class View : public QListView {
public:
    QWidget* Owner() const { return owner_; }

    int RowCount() const { return rows_.Count(); }
    /// `kNoRow` for null and for an item without a row.
    int RowOf(const Item* item) const { return rows_.RowOf(item); }
    /// Points and rectangles are the viewport's.
    int RowAt(QPoint point) const { return indexAt(point).row(); }
    QRect RowRect(int row) const { return visualRect(rows_.index(row)); }

    /// The selected row, or the caret where several can be selected; `kNoRow` when there is none.
    int CurrentRow() const;
    /// Selects that row alone and brings it into view. A row that does not exist leaves nothing selected.
    void SetCurrentRow(int row);

    int TopRow() const;
    void SetTopRow(int row);
    /// How many whole rows the window has room for.
    int VisibleRows() const { return viewport()->height() / MeasureItem(); }

    /// The width over which the rows can be scrolled sideways.
    int HorizontalExtent() const { return extent_; }
    void SetHorizontalExtent(int width);

    /// For after a change to an item's text, picture or data.
    void RepaintItem(const Item* item);
    void RepaintRows() { viewport()->update(); }

    /// The first row from `start` whose text begins with the character, in either case; else `kNoRow`.
    int FindRowByChar(int start, QChar character) const;

    void keyboardSearch(const QString& typed) override;
    void doItemsLayout() override;

protected:
    View();
    void Attach(QWidget* owner, const QRect& rect, ui::Id controlId, SelectionMode mode);

    virtual void DrawItem(QPainter& painter, const RowPaint& row) const = 0;
    /// The height of every row.
    virtual int MeasureItem() const = 0;
    virtual RowParts PartsOf(const Item& item) const = 0;

    // What the operator asks for; the row exists.
    virtual void ToggleExpansion(int row) = 0;
    virtual void ToggleCheck(int row) = 0;

    /// Called once for each item that is about to go, while it still has its place. `row` is the operation's.
    virtual void ReleaseItem(int row, Item& item) = 0;

    const Tree& Items() const { return tree_; }
    Item* ItemAt(int row) const { return rows_.At(row); }
    /// The part of the current row that holds the point.
    RowPart HitTest(QPoint point) const;

    /// Gives the item its parent's check state, unless that is `Partly`.
    static void InheritCheck(Item& item, const Item* parent);
    /// Adds the item without a row. When the place holds an equal one, releases the new item and returns that.
    Item* PlaceItem(Item* parent, Tree::Place place, std::shared_ptr<Item> item);
    /// Gives the item a row, in tree order unless one is named, and returns it. An item never gets a second row.
    int ShowItem(Item& item, std::optional<int> row = {});
    void ClearRows();

    /// Closes the item. Its descendants go, deepest first, but for those that are checked, partly checked or flagged
    /// `kKeepOnCollapse`, and their ancestors; these only lose their rows.
    void FoldItem(int row, Item& item);
    /// Removes the item, its descendants and their rows.
    void RemoveItem(int row, Item& item);
    void RemoveAllItems();

    /// Scrolls so that a row and the children that it has just gained can be seen.
    void RevealChildren(int row, int children);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

private:
    class Delegate;

    void HideItems(const std::vector<std::shared_ptr<Item>>& items);
    void DeferLayout();
    void NotifyOwner();
    void NotifyIfSelectionChanges(const std::function<void()>& action);

    Tree tree_;
    RowModel rows_;
    QPointer<QWidget> owner_;
    int extent_ = 0;
    std::weak_ptr<Item> pressedBox_;
    int pressedKey_ = 0;
    /// The top row while a layout is pending. Scrolling at once would lay out all rows for each one that is added.
    std::optional<int> pendingTop_;
};

} // namespace outline
