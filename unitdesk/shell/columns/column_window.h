#pragma once

#include "common/outline/view.h"
#include "platform/ui/application.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace unitdesk {

struct CColumnInfo {
    QString text;
    int width = 0;
    /// The sum of the widths of this and all earlier columns.
    int right = 0;
};

/// A strip of column headings over a list that fills the rest of the window. The operator sizes a column by dragging
/// its right edge. The headings follow the list when it scrolls sideways; drawing the cells is the list's business.
///
/// A sunken frame is drawn around the window, so its parent must leave two pixels free on each side.
class CColumnWnd : public QWidget {
public:
    static constexpr int kMinimumColumnWidth = 5;
    static constexpr int kNoSuchColumn = -1;

    CColumnWnd() = default;
    ~CColumnWnd() override;

    /// The list becomes a child of this window, and gets its focus. Fails without a parent or a list.
    bool Create(int columnCount, const QRect& rect, QWidget* parent, ui::Id controlId, outline::View* list);

    /// These return 0 or `kNoSuchColumn`.
    int SetColumnText(int index, const QString& text);
    int SetColumnWidth(int index, int width);
    /// 0 when there is no such column.
    int GetColumnWidth(int index) const { return HasColumn(index) ? columns_[index].width : 0; }
    const std::vector<CColumnInfo>& Columns() const { return columns_; }

    /// `position` is where the list's right border lies, counted from the left edge of its rows.
    void SetScrollOffset(int position);
    int ScrollOffset() const { return scrollOffset_; }
    int HeadingHeight() const { return QFontMetrics(headingFont_).height() + 1; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Drag {
        int column;
        int minimumX;
        /// From the mouse to the sizing line.
        int offset;
    };

    bool HasColumn(int index) const { return index >= 0 && index < std::ssize(columns_); }
    /// The last column whose right edge is within reach of the point.
    std::optional<int> EdgeAt(QPoint point) const;
    void MoveSizingLine(int x);
    void Arrange();

    const QFont headingFont_ = ui::SystemFont();
    std::vector<CColumnInfo> columns_;
    QPointer<outline::View> list_;
    QPointer<QWidget> frame_;
    QWidget* sizingLine_ = nullptr;
    int scrollOffset_ = 0;
    std::optional<Drag> drag_;
};

} // namespace unitdesk
