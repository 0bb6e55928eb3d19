#pragma once

#include "unitdesk/devices/device_node.h"
#include "unitdesk/shell/outline/outline_list.h"
#include "unitdesk/shell/support/res_library.h"
#include "unitdesk/shell/tip_bar/tool_tip_bar.h"

namespace unitdesk {

/// Chooses a row's picture, and is the first sort key. View hints and kinds are numbered differently.
enum class RowKind : std::uint16_t { Adapter, Changer, Stacker, Drive, Medium, Jukebox, DiscDrive, Magazine, Disc };

/// What a row of a device list is made from.
struct DeviceRow {
    RowKind kind;
    unsigned flags = 0;
    QString text;
    /// Shown as the two pictures at the row's left end; a number above 7 leaves its cell blank.
    std::uint8_t scsiId = 0;
    std::uint8_t lun = 0;
    CDeviceNode* node = nullptr;
};

inline RowKind KindOf(const COutlineItem& item)
{
    return static_cast<RowKind>(item.Key());
}

/// Null for a null item.
inline CDeviceNode* NodeOf(const COutlineItem* item)
{
    return item ? item->Data1().As<CDeviceNode>() : nullptr;
}

/// The operator has clicked the current row's text with the right button.
using WM_OL_CONTEXT = OutlineMessage<0x46B>;

struct WM_OL_MOUSEMOVE : ui::Message<0x46C> {
    QPoint point;
};

/// The outline of a server's devices. Each row shows a SCSI address, its place in the tree, a picture and a name.
/// The owner answers `WM_OL_EXPAND`, `WM_OL_CHECKQUERY` and `WM_OL_COMPARE`, gets the two messages above, and keeps
/// the nodes: it must delete a node's items before the node goes. A null parent is the top level.
class CDeviceList : public CImageOutlineList {
public:
    CDeviceList();

    /// Adds the item, with a row unless the parent is closed. A parent gets no second item for a node.
    COutlineItem* AddDeviceItem(COutlineItem* parent, const DeviceRow& row);
    /// For answering `WM_OL_EXPAND`: the expansion makes the rows. Under an open parent `kHasRow` asks for one at once.
    void AddDeviceChild(int parentRow, const DeviceRow& row);
    void DeleteDeviceItem(COutlineItem* position) { DeleteItemAt(position); }
    /// Replaces the item and its descendants by copies under the parent; under a closed one they only go.
    void MoveDeviceItem(COutlineItem* position, COutlineItem* parent);
    void SetItemText(COutlineItem& item, const QString& text);

    COutlineItem* FindDeviceChild(const COutlineItem* parent, const CDeviceNode* node) const;
    void ExpandDeviceRows(const CDeviceNode* node);

    /// The tip that is shown, or null.
    const CUDTipWnd* Tip() const { return tip_.get(); }

protected:
    /// Between the left edge of the highlight, or of a cell, and its text.
    static constexpr int kTextInset = 3;

    void DrawItem(QPainter& painter, const outline::RowPaint& row) const override;
    outline::RowParts PartsOf(const outline::Item& item) const override;
    /// Draws the row with its name ending before `textRight`, counted from the row's left edge.
    void DrawDeviceRow(QPainter& painter, const outline::RowPaint& row, int textRight) const;
    /// Draws the text in a stretch of the row, shortened if it does not fit.
    void DrawCell(QPainter& painter, const outline::RowPaint& row, outline::Span cell, const QString& text) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    struct TipSubject {
        int row;
        Text text;
        int left;

        bool operator==(const TipSubject&) const = default;
    };

    COutlineItem* Place(COutlineItem* parent, OutlineFields fields);
    void InsertDeviceRow(COutlineItem& item);
    void CopyBranch(const COutlineItem& item, COutlineItem* parent);

    std::optional<TipSubject> TipSubjectAt(QPoint point) const;
    void ShowTip(std::optional<TipSubject> subject);

    std::optional<TipSubject> tipSubject_;
    std::unique_ptr<CUDTipWnd> tip_;
};

} // namespace unitdesk
