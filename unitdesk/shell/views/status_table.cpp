/*
 * Shows adapters, changers and drives as an outline in the first column of a table, with their
 * status texts in the others. Rows are made lazily: opening a row asks for the devices directly
 * below it, and a node under a closed parent gets no row until then. A changed record either moves
 * its saved item or is added as a new one. Status texts are formatted from the records at each
 * drawing and are not stored. Column widths are loaded on construction and saved on destruction.
 */
#include "unitdesk/shell/views/status_table.h"

#include "unitdesk/devices/records/texts.h"
#include "unitdesk/shell/support/settings.h"
#include "unitdesk/shell/views/device_rows.h"

namespace unitdesk {
namespace {

struct StatusColumn {
    Text heading;
    std::string_view widthKey;
    int defaultWidth;
};

constexpr StatusColumn kColumns[] = {
    {Text::DeviceHeading, "DeviceWidth", 200}, {Text::GroupHeading, "GroupWidth", 100},
    {Text::StatusHeading, "StatusWidth", 100}, {Text::OperationHeading, "OperationWidth", 100},
    {Text::OwnerHeading, "OwnerWidth", 100},
};
constexpr int kColumnCount = std::ssize(kColumns);
constexpr int kWidestColumn = 0x7FFF;

/// Keeps the outline within the first column, and fills the others.
class StatusList final : public CDeviceList {
public:
    // The columns are held by reference, so drawing uses the window's current widths. The window
    // must outlive the drawing of this list.
    explicit StatusList(const CColumnWnd& window) : columns_(window.Columns()) {}

private:
    void DrawItem(QPainter& painter, const outline::RowPaint& row) const override
    {
        DrawDeviceRow(painter, row, columns_.front().right);
        auto column = columns_.begin();
        for (const QString& text : CStatusColumnWnd::CellsOf(*NodeOf(GetItemAtRow(row.row)))) {
            // Stepping before drawing skips the first column, which the outline fills. CellsOf
            // gives four texts for the four other columns, or none for an adapter.
            ++column;
            // Both ends belong to the cell: a right edge of 299 and a width of 100 give 200 to
            // 299.
            DrawCell(painter, row, {column->right - column->width + 1, column->right}, text);
        }
    }

    const std::vector<CColumnInfo>& columns_;
};

} // namespace

CStatusColumnWnd::CStatusColumnWnd(QWidget& parent) : devices_(new StatusList(*this))
{
    CreateDeviceList(*devices_, *this, kListControl);
    devices_->setAccessibleName("Device status");
    Create(kColumnCount, parent.rect(), &parent, kControl, devices_);
    ui::Handle<WM_OL_EXPAND>(this, [this](const auto& message) { return ExpandNode(message.row, *message.item); });

    const base::IniFile settings = Settings();
    for (int index = 0; index < kColumnCount; ++index) {
        const StatusColumn& column = kColumns[index];
        const int width = settings.GetInt(kPreferences, column.widthKey, column.defaultWidth);
        SetColumnText(index, LoadResString(column.heading));
        // Limits a width from the settings, which may hold anything: 40000 becomes 32767.
        SetColumnWidth(index, std::clamp(width, kMinimumColumnWidth, kWidestColumn));
    }
}

CStatusColumnWnd::~CStatusColumnWnd()
{
    Settings().Edit([this](base::IniText& ini) {
        for (int index = 0; index < kColumnCount; ++index)
            ini.Set(kPreferences, kColumns[index].widthKey, std::to_string(GetColumnWidth(index)));
    });
}

// The texts must stay in the order of kColumns after its first entry: group, status, operation,
// owner.
QStringList CStatusColumnWnd::CellsOf(const CDeviceNode& node)
{
    if (node.Address() == kChangerKind) {
        const CChangerRecord& changer = node.Changer();
        return {FormatChangerGroup(changer), FormatChangerStatus(changer), FormatChangerOperation(changer),
                FormatChangerOwner(changer)};
    }
    if (node.Address() == kDriveKind) {
        const CDriveRecord& drive = node.Drive();
        return {FormatDriveGroup(drive), FormatDriveStatus(drive), FormatDriveOperation(drive),
                FormatDriveOwner(drive)};
    }
    return {};
}

COutlineItem* CStatusColumnWnd::FindStatusItem(const CDeviceNode* node) const
{
    const std::optional<COutlineItem*> parent = node ? FindParentItem(*node) : std::nullopt;
    return parent ? devices_->FindDeviceChild(*parent, node) : nullptr;
}

// Null inside the optional means the top level, while an empty optional means that the node above
// is absent or has no item. This and FindStatusItem call each other, climbing from a drive through
// its changer to the adapter, where the climb ends.
std::optional<COutlineItem*> CStatusColumnWnd::FindParentItem(const CDeviceNode& node) const
{
    if (node.Address() == kAdapterKind)
        return nullptr;
    COutlineItem* parent = FindStatusItem(NodeAbove(node));
    return parent ? std::optional(parent) : std::nullopt;
}

void CStatusColumnWnd::AddStatusRow(CDeviceNode& node)
{
    const std::optional<COutlineItem*> parent = FindParentItem(node);
    // Below a closed parent nothing is added, because ExpandNode makes the row from the document
    // when the parent is opened.
    if (!parent || (*parent && !(*parent)->IsExpanded()))
        return;
    devices_->AddDeviceItem(*parent, RowOfNode(node));
    devices_->ExpandDeviceRows(&node);
}

void CStatusColumnWnd::UpdateStatusRow(CDeviceNode& node)
{
    // The saved item shows where the row was, while FindParentItem reads the changed record and so
    // finds where it belongs now.
    if (COutlineItem* item = TakeSavedItem(*devices_, node.Record().StatusItem))
        RefreshItem(*devices_, *item, FindParentItem(node));
    else
        AddStatusRow(node);
}

bool CStatusColumnWnd::ExpandNode(int row, const COutlineItem& item)
{
    // Drives are the lowest level here; their media get no rows in this table.
    if (KindOf(item) == RowKind::Drive)
        return false;
    for (CDeviceNode* device : DevicesBelow(*NodeOf(&item)))
        devices_->AddDeviceChild(row, RowOfNode(*device));
    return true;
}

} // namespace unitdesk
