#pragma once

#include "twstatus/controls/lists/cell_drawing.h"

#include <QWidget>

#include <functional>

namespace twstatus {

/// The strip of titles above a column list. Titles can be clicked, and their right edges dragged.
class ColumnHeader final : public QWidget {
public:
    /// While an edge is dragged, a line runs down the whole of `control`.
    ColumnHeader(const ColumnLayout& layout, const QCursor& splitCursor, QWidget* control);

    /// Follows the rows, which are scrolled sideways by that much.
    void SyncHeaderOffset(int scrollPosition);

    std::function<void(int column)> onClick;
    std::function<void(int column, int width)> onResize;

private:
    struct Resize {
        int column;
        int grabOffset;
        int lineX;
    };

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    void DrawHeaderCell(QPainter& painter, const CJSColumn& column, const QRect& cell, CellRelief relief) const;
    int Offset() const { return scrollPosition_ - layout_.MarkerWidth(); }
    int LeftEdge(int column) const { return layout_[column].rightEdge - layout_[column].width - Offset(); }
    bool IsOverTitles(QPoint point) const { return point.y() < height() && point.x() >= layout_.MarkerWidth(); }
    int ColumnAt(QPoint point) const;
    int SplitZoneAt(QPoint point) const;
    void Track(QPoint point);
    void Press(int column);
    void MoveLine(int x);

    const ColumnLayout& layout_;
    QCursor splitCursor_;
    QWidget* line_;
    int scrollPosition_ = 0;
    int pressed_ = kNoColumn;
    std::optional<Resize> resize_;
};

} // namespace twstatus
