#pragma once

#include "unitdesk/shell/columns/column_window.h"
#include "unitdesk/shell/views/device_list.h"

namespace unitdesk {

/// The table of the status view: the outline of adapters, changers and drives, and beside each device its group,
/// status, operation and user. It knows no filter and no media.
class CStatusColumnWnd : public CColumnWnd {
public:
    static constexpr int kControl = 100;
    static constexpr int kListControl = 101;

    /// Takes the widths of its columns from the settings.
    explicit CStatusColumnWnd(QWidget& parent);
    /// Stores them there.
    ~CStatusColumnWnd() override;

    CDeviceList& List() const { return *devices_; }
    /// The texts of the columns behind the first; none for an adapter.
    static QStringList CellsOf(const CDeviceNode& node);

    /// Adds the row if the row above it is there and open. Adapters and changers open at once.
    void AddStatusRow(CDeviceNode& node);
    /// Before the record changes; `UpdateStatusRow` follows.
    void SaveStatusItem(CDeviceNode& node) const { node.Record().StatusItem = FindStatusItem(&node); }
    void UpdateStatusRow(CDeviceNode& node);
    void RemoveStatusRow(const CDeviceNode& node) { devices_->DeleteDeviceItem(FindStatusItem(&node)); }

    COutlineItem* FindStatusItem(const CDeviceNode* node) const;

private:
    /// Null for an adapter. Empty when the node above has no item.
    std::optional<COutlineItem*> FindParentItem(const CDeviceNode& node) const;
    bool ExpandNode(int row, const COutlineItem& item);

    CDeviceList* devices_;
};

} // namespace unitdesk
