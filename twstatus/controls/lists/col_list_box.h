#pragma once

#include "twstatus/controls/lists/list_box.h"
#include "twstatus/controls/lists/row_model.h"

namespace twstatus {

class CJSColList;

/// The list inside a column list: it holds and paints the rows, and handles the mouse on them.
class CJSColListBox final : public OwnerDrawnListBox {
public:
    explicit CJSColListBox(CJSColList& owner);

    /// Places the row in sort order, and gives its index.
    int InsertRow(const QString& text, bool noPictures = false);
    /// Puts the row at that index, or with -1 last. It has no keys until the next sort.
    int InsertRowAt(int index, const QString& text, bool noPictures = false);
    int SetRowColor(int row, const QColor& colour);

private:
    friend class CJSColList;

    void RebuildSortedRows();
    int FindRow(const QString& text, int start) const;

    void DrawItem(QPainter& painter, const QRect& rect, int row, bool selected) override;
    void DrawRow(QPainter& painter, const QRect& rect, const CJSColRow& row, bool highlighted) const;
    void DrawMarkerCell(QPainter& painter, const QRect& rect, bool marked) const;
    void Notify(ListNotification code) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void RightClick(const QMouseEvent& event);
    /// The row that the mouse acts on. Where several can be selected, that is the caret's even if none is.
    int CurrentRow() const;
    bool IsInMarkerCell(int row, QPoint point) const;

    CJSColList& owner_;
    const ColumnLayout& layout_;
    RowModel* rows_;
};

} // namespace twstatus
