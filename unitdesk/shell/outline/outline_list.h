#pragma once

#include "common/outline/view.h"
#include "unitdesk/shell/outline/outline_item.h"

namespace unitdesk {

enum OutlineStyle : std::uint32_t {
    kOutlineExtendedSelection = 0x0800,
    // These two are for derived lists that draw their own rows.
    kOutlineExpandBoxes = 0x1000,
    kOutlineConnectorLines = 0x2000,
    /// Siblings are ordered by `WM_OL_COMPARE`, not by key and text.
    kOutlineOwnerCompare = 0x4000,
    kOutlineCheckBoxes = 0x8000,
};

/// A tree of items as indented rows, each with an expand box, a check box if wanted, a picture and a text. Children
/// are asked for when their parent opens, and most are dropped again when it closes.
///
/// A derived list with rows of its own overrides `DrawItem` and `PartsOf`.
class COutlineList : public outline::View {
public:
    /// The side of every box and picture.
    static constexpr int kCellSize = 16;

    struct Inserted {
        /// The new item, or the equal one that was there already.
        COutlineItem* item = nullptr;
        bool isNew = false;
    };

    /// The owner becomes the parent and gets `outline::LBN_SELCHANGE`. Fails without one.
    bool Create(std::uint32_t style, const QRect& rect, QWidget* owner, ui::Id controlId);
    bool HasStyle(OutlineStyle style) const { return (style_ & style) != 0; }
    void SetBitmaps(outline::BoxPictures boxes);

    /// Sorts an item in among the parent's children, or among the roots for null. Makes no row.
    Inserted InsertItem(COutlineItem* parent, OutlineFields fields);
    /// Inserts a root at level 0, else a child of the row's item. A child flagged `kHasRow` gets its row at once when
    /// the parent is expanded; roots get theirs from `ExpandItem(0, nullptr)`.
    Inserted AddItem(int level, int parentRow, OutlineFields fields);

    /// Returns the number of rows added. Without an item it rebuilds the rows from all items.
    int ExpandItem(int row, COutlineItem* item);
    void CollapseItem(int row, COutlineItem* item);
    void SetItemCheck(int row, outline::Check state);

    // These remove whole branches. When the current row goes, no other is selected in its place.
    void DeleteItemRow(int row);
    /// Does nothing to an item without a row.
    void DeleteItemAt(COutlineItem* position) { DeleteItemRow(RowOf(GetItemAt(position))); }
    void DeleteAllItems() { RemoveAllItems(); }

    COutlineItem* GetItemAtRow(int row) const { return static_cast<COutlineItem*>(ItemAt(row)); }
    /// Null unless the position is that of an item in this list.
    COutlineItem* GetItemAt(COutlineItem* position) const { return Items().Contains(position) ? position : nullptr; }
    outline::ItemList<COutlineItem> ItemList() const { return outline::ItemList<COutlineItem>(Items()); }

    /// The child of the parent, or the root, that sorts equal to an item with this key and text.
    COutlineItem* FindItem(const COutlineItem* parent, std::uint16_t key, const QString& text) const;
    /// The items whose first data is that object, in tree order. An index answers it.
    std::vector<COutlineItem*> ItemsWithData(const void* data1) const;

    /// Widens the horizontal extent to hold the item's row.
    void UpdateExtent(const COutlineItem& item);

    void keyboardSearch(const QString& typed) override;

protected:
    /// Gives the item its row, unless it has one, and returns it. The current row stays on its item.
    int ShowRow(COutlineItem& item);
    const outline::BoxPictures& Boxes() const { return boxes_; }

    void DrawItem(QPainter& painter, const outline::RowPaint& row) const override;
    int MeasureItem() const override { return 2 * outline::kVerticalMargin + kCellSize; }
    outline::RowParts PartsOf(const outline::Item& item) const override;

private:
    void ToggleExpansion(int row) override;
    void ToggleCheck(int row) override;
    void ReleaseItem(int row, outline::Item& item) override;

    outline::RowLayout LayoutOf(const outline::Item& item) const;
    outline::Tree::Place Search(const COutlineItem* parent, const COutlineItem& item, bool searching) const;
    int ShowRows(const std::vector<std::shared_ptr<outline::Item>>& items);

    std::uint32_t style_ = 0;
    outline::BoxPictures boxes_;
    std::unordered_multimap<const void*, COutlineItem*> byData_;
};

/// An outline list with the standard expand and check boxes.
class CImageOutlineList : public COutlineList {
public:
    CImageOutlineList();
};

} // namespace unitdesk
