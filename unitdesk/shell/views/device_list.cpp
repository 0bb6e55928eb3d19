#include "unitdesk/shell/views/device_list.h"

#include "unitdesk/devices/kinds/badges.h"
#include "unitdesk/devices/kinds/state_kind.h"

#include <QMouseEvent>

namespace unitdesk {
namespace {

using outline::Span;

// The cells of a row, in pixels from its left edge.
constexpr Span kScsiIdCell{1, 11};
constexpr Span kLunCell{12, 22};
constexpr int kAfterAddress = 23;
constexpr int kCell = COutlineList::kCellSize + 1;

// Within a level's cell.
constexpr int kStem = 7;
constexpr int kBranchEnd = 15;

constexpr QPoint kTipOffset(2, 2);

/// Closed and open, by `RowKind`.
constexpr std::pair<Bitmap, Bitmap> kKindPictures[] = {
    {Bitmap::AdapterRow, Bitmap::AdapterRowOpen},     {Bitmap::ChangerRow, Bitmap::ChangerRowOpen},
    {Bitmap::StackerRow, Bitmap::StackerRowOpen},     {Bitmap::DriveRow, Bitmap::DriveRowOpen},
    {Bitmap::MediumRow, Bitmap::MediumRowOpen},       {Bitmap::JukeboxRow, Bitmap::JukeboxRowOpen},
    {Bitmap::DiscDriveRow, Bitmap::DiscDriveRowOpen}, {Bitmap::MagazineRow, Bitmap::MagazineRowOpen},
    {Bitmap::DiscRow, Bitmap::DiscRowOpen},
};

/// An item's second data holds the SCSI id in its low half and the LUN in its high half.
constexpr int kLunShift = 16;

bool HasAddress(const COutlineItem& item)
{
    const RowKind kind = KindOf(item);
    return kind != RowKind::Medium && kind != RowKind::Magazine && kind != RowKind::Disc;
}

OutlineFields FieldsOf(const DeviceRow& row)
{
    OutlineFields fields{.key = static_cast<std::uint16_t>(row.kind),
                         .flags = row.flags | kForeignData,
                         .text = row.text,
                         .data1 = row.node,
                         .data2 = outline::ItemData::Number(row.scsiId | row.lun << kLunShift)};
    if (fields.key < std::size(kKindPictures)) {
        fields.image = LoadResBitmap(kKindPictures[fields.key].first);
        fields.expandedImage = LoadResBitmap(kKindPictures[fields.key].second);
    }
    return fields;
}

struct DeviceRowLayout {
    DeviceRowLayout(const COutlineList& list, const outline::Item& item)
    {
        int x = kAfterAddress;
        if (list.HasStyle(kOutlineExpandBoxes)) {
            if (!item.Has(outline::kNoExpandBox))
                parts.expandBox = {x, x + kCell};
            x += kCell;
        }
        indent = x;
        x += item.m_nLevel * kCell;
        if (list.HasStyle(kOutlineCheckBoxes)) {
            parts.checkBox = {x, x + kCell};
            x += kCell;
        }
        picture = x;
        parts.textArea = x + kCell;
    }

    outline::RowParts parts;
    int indent;
    int picture;
};

/// Joins the item to its parent, and carries on the line of every ancestor that has a sibling further down.
void DrawConnectors(QPainter& painter, const outline::RowPaint& row, int indent)
{
    const int middle = row.rect.center().y();
    for (const outline::Item* branch = &row.item; branch->m_posParent; branch = branch->m_posParent) {
        const int cell = row.rect.left() + indent + (branch->m_nLevel - 1) * kCell;
        if (branch == &row.item) {
            painter.drawLine(cell + kStem, row.rect.top(), cell + kStem, middle);
            painter.drawLine(cell + kStem, middle, cell + kBranchEnd - 1, middle);
        }
        if (!branch->Has(outline::kLastSibling))
            painter.drawLine(cell + kStem, row.rect.top(), cell + kStem, row.rect.bottom());
    }
}

/// The same event, had it been the left button's.
QMouseEvent AsLeftButton(const QMouseEvent& event)
{
    const Qt::MouseButtons held = event.buttons().testFlag(Qt::RightButton) ? Qt::LeftButton : Qt::NoButton;
    return {event.type(), event.position(), event.globalPosition(), Qt::LeftButton, held, event.modifiers()};
}

template <class Message>
void PassOnToOwner(CDeviceList* list)
{
    ui::Handle<Message>(list, [list](const Message& message) { return ui::Send(list->Owner(), message); });
}

} // namespace

CDeviceList::CDeviceList()
{
    setMouseTracking(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    ui::Handle<WM_OL_EXPAND>(this,
                             [this](const WM_OL_EXPAND& expand) { return expand.item && ui::Send(Owner(), expand); });
    ui::Handle<WM_OL_KEEPDATA>(this, [](const auto&) { return true; });
    PassOnToOwner<WM_OL_CHECKQUERY>(this);
    PassOnToOwner<WM_OL_COMPARE>(this);
    PassOnToOwner<WM_OL_CONTEXT>(this);
}

// ---- Items

COutlineItem* CDeviceList::AddDeviceItem(COutlineItem* parent, const DeviceRow& row)
{
    COutlineItem* item = Place(parent, FieldsOf(row));
    InsertDeviceRow(*item);
    return item;
}

void CDeviceList::AddDeviceChild(int parentRow, const DeviceRow& row)
{
    const COutlineItem* parent = GetItemAtRow(parentRow);
    if (parent && !FindDeviceChild(parent, row.node))
        AddItem(parent->m_nLevel + 1, parentRow, FieldsOf(row));
}

COutlineItem* CDeviceList::Place(COutlineItem* parent, OutlineFields fields)
{
    // An item stays where it is when its text changes, so the search among the siblings could miss it.
    COutlineItem* known = FindDeviceChild(parent, fields.data1.As<CDeviceNode>());
    return known ? known : InsertItem(parent, std::move(fields)).item;
}

void CDeviceList::InsertDeviceRow(COutlineItem& item)
{
    if (!item.Parent() || item.Parent()->IsExpanded())
        ShowRow(item);
}

void CDeviceList::MoveDeviceItem(COutlineItem* position, COutlineItem* parent)
{
    if (!GetItemAt(position) || position->Parent() == parent)
        return;
    CopyBranch(*position, parent);
    DeleteDeviceItem(position);
}

void CDeviceList::CopyBranch(const COutlineItem& item, COutlineItem* parent)
{
    if (parent && !parent->IsExpanded())
        return;
    COutlineItem* copy = Place(parent, item.Fields());
    InsertDeviceRow(*copy);
    for (const COutlineItem* child : ItemList().ChildrenOf(&item))
        CopyBranch(*child, copy);
}

void CDeviceList::SetItemText(COutlineItem& item, const QString& text)
{
    item.m_csText = text;
    UpdateExtent(item);
    RepaintItem(&item);
}

COutlineItem* CDeviceList::FindDeviceChild(const COutlineItem* parent, const CDeviceNode* node) const
{
    const std::vector<COutlineItem*> items = ItemsWithData(node);
    const auto found = std::ranges::find(items, parent, &COutlineItem::Parent);
    return found != items.end() ? *found : nullptr;
}

void CDeviceList::ExpandDeviceRows(const CDeviceNode* node)
{
    for (COutlineItem* item : ItemsWithData(node))
        ExpandItem(RowOf(item), item);
}

// ---- Drawing

outline::RowParts CDeviceList::PartsOf(const outline::Item& item) const
{
    return DeviceRowLayout(*this, item).parts;
}

void CDeviceList::DrawItem(QPainter& painter, const outline::RowPaint& row) const
{
    DrawDeviceRow(painter, row, row.rect.width());
}

void CDeviceList::DrawDeviceRow(QPainter& painter, const outline::RowPaint& row, int textRight) const
{
    const auto& item = static_cast<const COutlineItem&>(row.item);
    const DeviceRowLayout layout(*this, item);
    const auto draw = [&](int x, const QPixmap& picture) {
        painter.drawPixmap(row.rect.topLeft() + QPoint(x, (row.rect.height() - picture.height()) / 2), picture);
    };

    if (HasAddress(item)) {
        draw(kScsiIdCell.from, LoadNumberPicture(static_cast<std::uint8_t>(item.data2.AsNumber())));
        draw(kLunCell.from, LoadNumberPicture(static_cast<std::uint8_t>(item.data2.AsNumber() >> kLunShift)));
    }
    if (layout.parts.expandBox.to > 0)
        draw(layout.parts.expandBox.from, Boxes().ExpandBox(row));
    if (HasStyle(kOutlineConnectorLines)) {
        painter.setPen(palette().color(QPalette::Dark));
        DrawConnectors(painter, row, layout.indent);
    }
    if (layout.parts.checkBox.to > 0)
        draw(layout.parts.checkBox.from, Boxes().CheckBox(item.m_nSelState));
    draw(layout.picture, item.IsExpanded() ? item.expandedImage : item.image);
    if (const CDeviceNode* node = NodeOf(&item)) {
        const QRect cell(row.rect.left() + layout.picture, row.rect.top(), kCell, row.rect.height());
        DrawSmallBadge(painter, cell, node->Record());
    }

    // A narrow first column cuts the pictures off.
    if (textRight < layout.parts.textArea)
        painter.fillRect(row.rect.adjusted(textRight, 0, 0, 0), palette().base());
    DrawRowHighlight(painter, row, std::min(layout.parts.textArea, textRight), palette());
    DrawCell(painter, row, {layout.parts.textArea, textRight}, item.ShownText());
}

void CDeviceList::DrawCell(QPainter& painter, const outline::RowPaint& row, Span cell, const QString& text) const
{
    const int width = cell.to - cell.from - kTextInset;
    if (width <= 0)
        return;
    painter.setPen(palette().color(row.selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(QRect(row.rect.left() + cell.from + kTextInset, row.rect.top(), width, row.rect.height()),
                     Qt::TextSingleLine | Qt::AlignVCenter, fontMetrics().elidedText(text, Qt::ElideRight, width));
}

// ---- The mouse. The right button does all that the left one does.

void CDeviceList::mousePressEvent(QMouseEvent* event)
{
    ShowTip({});
    if (event->button() != Qt::RightButton)
        return CImageOutlineList::mousePressEvent(event);
    QMouseEvent left = AsLeftButton(*event);
    CImageOutlineList::mousePressEvent(&left);
}

void CDeviceList::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        return CImageOutlineList::mouseReleaseEvent(event);
    QMouseEvent left = AsLeftButton(*event);
    CImageOutlineList::mouseReleaseEvent(&left);
    if (!mouseGrabber() && HitTest(event->pos()) == outline::RowPart::TextArea)
        ui::Send(this, WM_OL_CONTEXT{.row = CurrentRow(), .item = GetItemAtRow(CurrentRow())});
}

void CDeviceList::mouseMoveEvent(QMouseEvent* event)
{
    CImageOutlineList::mouseMoveEvent(event);
    ui::Send(Owner(), WM_OL_MOUSEMOVE{.point = event->pos()});
    const bool hovering = !event->buttons() && !event->modifiers() && viewport()->rect().contains(event->pos());
    ShowTip(hovering ? TipSubjectAt(event->pos()) : std::nullopt);
}

bool CDeviceList::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave || event->type() == QEvent::Hide || event->type() == QEvent::Wheel)
        ShowTip({});
    return CImageOutlineList::viewportEvent(event);
}

std::optional<CDeviceList::TipSubject> CDeviceList::TipSubjectAt(QPoint point) const
{
    const int row = RowAt(point);
    const COutlineItem* item = GetItemAtRow(row);
    if (!item || !HasAddress(*item))
        return {};
    for (const auto& [cell, text] : {std::pair(kScsiIdCell, Text::ScsiIdTip), std::pair(kLunCell, Text::LunTip)}) {
        if (cell.Contains(point.x() - RowRect(row).left()))
            return TipSubject{row, text, cell.from};
    }
    return {};
}

void CDeviceList::ShowTip(std::optional<TipSubject> subject)
{
    if (std::exchange(tipSubject_, subject) == subject)
        return;
    tip_.reset();
    if (!subject)
        return;
    const QRect row = RowRect(subject->row);
    tip_ = std::make_unique<CUDTipWnd>(this);
    tip_->setFont(font());
    tip_->SetTipText(LoadResString(subject->text));
    tip_->Show(viewport()->mapToGlobal(row.topLeft() + QPoint(subject->left, row.height()) + kTipOffset));
}

} // namespace unitdesk
