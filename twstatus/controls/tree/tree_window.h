#pragma once

#include "common/outline/view.h"
#include "twstatus/controls/tree/tree_item.h"

namespace twstatus {

enum TreeStyle : std::uint32_t {
    kTreeExtendedSelection = 0x1000,
    kTreeMultipleSelection = 0x2000,
    /// Siblings are ordered by `WM_TREECOMPARE`, not by type and text.
    kTreeOwnerCompare = 0x4000,
    kTreeCheckBoxes = 0x8000,
};

enum class FrameLook { Sunken = 0, Raised = 1, Blank };

/// An outline whose branches are loaded through hooks when they open, with check marks that spread up and down.
///
/// `WM_TREEFREEITEM` is sent during destruction too. A derived window whose handler uses its own members calls
/// `DeleteAllTreeItems` in its destructor, while they still exist.
class CTreeWnd : public outline::View {
public:
    static constexpr int kNoLine = outline::kNoRow;

    struct Added {
        /// The new item, or the equal sibling that was there already.
        CTreeItem* item = nullptr;
        bool added = false;
    };

    /// On a double-byte system the text is as high as the large job font; `setFont` gives it the chosen face.
    CTreeWnd();
    ~CTreeWnd() override { DeleteAllTreeItems(); }

    /// The owner becomes the parent, and gets `outline::LBN_SELCHANGE` and the Tab messages. Fails without one.
    bool CreateTreeWnd(std::uint32_t style, const QRect& rect, QWidget* owner, ui::Id controlId);
    bool HasStyle(TreeStyle style) const { return (style_ & style) != 0; }

    /// Whether all trees sort new items in or append them. Making a tree switches sorting on.
    static void SetTreeSortMode(bool sorted);
    /// For an Enter that was pressed in another window and will be released over this one.
    void SkipNextEnter() { skipNextEnter_ = true; }

    /// Adds a child of the parent, or a root for null. Makes no line.
    Added AddTreeItem(CTreeItem* parent, TreeFields fields);
    /// Adds a root at level 0, else a child of the line's item, which gets a line when it is flagged `kHasRow` and the
    /// parent is expanded. Returns that line, 0 when none was made, or `kNoLine` when there is no such parent.
    int InsertTreeItem(int level, int parentLine, TreeFields fields);
    /// Adds a last root or last child, unsorted, and gives it the line named. Without a parent line it follows the
    /// item that is number `line` in the item list.
    CTreeItem* AppendTreeItem(int line, int level, int parentLine, TreeFields fields);
    /// The copy ends the item list, at the item's level and in its check state. Makes no line.
    CTreeItem* AppendItemCopy(const CTreeItem& item);

    void DeleteTreeItem(int line);
    void DeleteAllTreeItems() { RemoveAllItems(); }

    /// Returns the hook's answer. Without an item it gives every item a line afresh.
    std::int32_t ExpandBranch(int line, CTreeItem* item);
    bool CollapseBranch(int line, CTreeItem* item);

    void SetItemSelState(int line, outline::Check state);
    /// Spreads the check state of the line's item up and down, without asking.
    void RefreshSelState(int line);

    int GetLineCount() const { return RowCount(); }
    CTreeItem* GetTreeItem(int line) const { return static_cast<CTreeItem*>(ItemAt(line)); }
    /// Null unless the position is that of an item in this tree.
    CTreeItem* GetItemAtPos(CTreeItem* position) const { return Items().Contains(position) ? position : nullptr; }
    CTreeList ItemList() const { return CTreeList(Items()); }

    /// The last item from `start` (null: the head) before the next one at that level or shallower.
    CTreeItem* FindSubtreeEnd(CTreeItem* start, int level) const;
    /// Item number `count` of that level from `start`, or the first shallower one met.
    CTreeItem* GetSiblingPos(CTreeItem* start, int count, int level) const;
    /// The nearest item before `start` (null: the tail) at that level or shallower.
    CTreeItem* FindPrevAtLevel(CTreeItem* start, int level) const;
    /// Moves forward, or back for negative steps; to null past either end.
    CTreeItem* StepPosition(CTreeItem*& position, int steps) const;

    // These give `kNoLine` when they find nothing.
    int FindSiblingLine(int start, int count, int level) const;
    int FindSubtreeEndLine(int line, int level) const;
    int FindLineByChar(int start, QChar character) const { return FindRowByChar(start, character); }
    int FindLineByText(int start, const QString& text) const;

    virtual void DrawTreeItem(QPainter& painter, const outline::RowPaint& line) const;
    virtual int MeasureTreeItem() const { return unit_.height() + 2 * outline::kVerticalMargin; }
    /// The connector of an item below the roots, for a derived window that wants one.
    void DrawTreeLines(QPainter& painter, const outline::RowPaint& line) const;
    static void DrawFrame3D(QPainter& painter, QRect rect, FrameLook look);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void DrawItem(QPainter& painter, const outline::RowPaint& line) const final { DrawTreeItem(painter, line); }
    int MeasureItem() const final { return MeasureTreeItem(); }
    outline::RowParts PartsOf(const outline::Item& item) const override;
    void ToggleExpansion(int line) override;
    void ToggleCheck(int line) override;
    void ReleaseItem(int line, outline::Item& item) override;

    outline::Tree::Place EndOf(const CTreeItem* parent) const;
    /// Puts the item behind another, as near to that level as the tree allows.
    CTreeItem* PlaceBehind(CTreeItem* previous, int level, std::shared_ptr<CTreeItem> item);

    std::uint32_t style_ = 0;
    outline::BoxPictures boxes_;
    QSize unit_;
    bool skipNextEnter_ = false;
};

} // namespace twstatus
