/*
 * Builds the list and the combo box whose items carry a handle to a device node under a user role
 * and are painted by that node's kind. AddNode stores the handle and NodeOf reads it back;
 * painting, access by index and the search for a node all go through NodeOf. The pick mode given
 * to the list decides selection, focus, height and what counts as its current item. Both controls
 * use the same delegate, but the combo box paints its closed field itself.
 */
#include "unitdesk/devices/dialogs/device_pick_list.h"

#include "platform/base/text.h"

#include <QStylePainter>
#include <QStyledItemDelegate>

namespace unitdesk {
namespace {

constexpr int kNodeRole = Qt::UserRole;
constexpr int kItemWidth = 320;
constexpr int kRowsToPickFrom = 5;
constexpr int kLeastRowsToPickFrom = 2;

// The item keeps a handle and not the bare pointer, so it can outlive the node without pointing at
// freed memory.
QVariant NodeData(const CDeviceNode* node)
{
    return QVariant::fromValue(NodeHandle(node));
}

// An index outside the model yields an empty variant and so a default-constructed handle. The
// callers below rely on this when they pass row -1.
CDeviceNode* NodeOf(const QModelIndex& index)
{
    return index.data(kNodeRole).value<NodeHandle>().Get();
}

int FindRow(const QAbstractItemModel& model, const CDeviceNode* node)
{
    // A null node ends the search at once. Without that test it would match the first item whose
    // node has been freed, since that item answers null too.
    for (int row = 0; node && row < model.rowCount(); ++row) {
        if (NodeOf(model.index(row, 0)) == node)
            return row;
    }
    return -1;
}

void DrawNode(QPainter& painter, QRect rect, const CDeviceNode& node, unsigned drawOptions, const QColor& textColour)
{
    // Clip and pen are restored afterwards, so what one kind sets cannot spill into the next item.
    // Intersecting keeps the clip that the view has already set.
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(textColour);
    node.Kind().DrawListItem(painter, rect, &node, drawOptions);
    painter.restore();
}

class NodeDelegate : public QStyledItemDelegate {
public:
    NodeDelegate(QObject* owner, unsigned drawOptions, bool showsSelection)
        : QStyledItemDelegate(owner), drawOptions_(drawOptions), showsSelection_(showsSelection)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, kPickItemHeight}; }

    void paint(QPainter* painter, const QStyleOptionViewItem& item, const QModelIndex& index) const override
    {
        const CDeviceNode* node = NodeOf(index);
        if (!node)
            return;
        const bool selected = showsSelection_ && (item.state & QStyle::State_Selected);
        if (selected)
            painter->fillRect(item.rect, item.palette.highlight());
        if (item.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Copies only the part common to all style options, such as rectangle, state and
            // palette.
            focus.QStyleOption::operator=(item);
            item.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter);
        }
        DrawNode(*painter, item.rect, *node, drawOptions_,
                 item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    }

private:
    unsigned drawOptions_;
    bool showsSelection_;
};

} // namespace

CDevicePickList::CDevicePickList(unsigned drawOptions, PickMode mode) : mode_(mode)
{
    // The list is also the delegate's parent and deletes it; setItemDelegate does not take
    // ownership.
    setItemDelegate(new NodeDelegate(this, drawOptions, mode != PickMode::None));
    // Holds because the delegate answers the same height for each item.
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (mode == PickMode::Multiple)
        setSelectionMode(ExtendedSelection);
    if (mode == PickMode::None) {
        setSelectionMode(NoSelection);
        setFocusPolicy(Qt::NoFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
}

void CDevicePickList::AddNode(const QString& text, const CDeviceNode* node)
{
    auto* added = new QListWidgetItem(text);
    added->setData(kNodeRole, NodeData(node));
    addItem(added);
}

void CDevicePickList::AddNode(const CDeviceNode& node)
{
    AddNode(base::ToQString(GetRecordName(node.Record())), &node);
}

CDeviceNode* CDevicePickList::GetItemNode(int index) const
{
    return NodeOf(model()->index(index, 0));
}

int CDevicePickList::FindNodeIndex(const CDeviceNode* node) const
{
    return FindRow(*model(), node);
}

void CDevicePickList::RedrawItem(int index)
{
    viewport()->repaint(visualRect(model()->index(index, 0)));
}

// The current index is read before the deletion, because Qt moves the current item while deleting.
// Of rows 0 to 3, removing row 1 with `reselect` makes the new row 1 current, and removing row 3
// gives min(3, 2) = 2. An emptied list gives -1, which is no item.
void CDevicePickList::RemoveItem(int index, bool reselect)
{
    const int current = CurrentIndex();
    if (index < 0)
        index = current;
    if (!item(index))
        return;
    // Deleting and reselecting would otherwise reach the OnSelectionChange callback as if the
    // operator had done it.
    const QSignalBlocker byProgram(this);
    delete item(index);
    if (reselect && mode_ == PickMode::Multiple)
        setCurrentRow(std::min(index, count() - 1), QItemSelectionModel::NoUpdate);
    else if (reselect)
        SelectItem(std::min(index, count() - 1));
    else if (mode_ == PickMode::Single && index == current)
        SelectItem(-1); // Qt has selected a neighbour.
}

int CDevicePickList::CurrentIndex() const
{
    switch (mode_) {
    // Asks the selection and not the current row, since Qt can have a current row that is not
    // selected. Without a selection, value(0) is an invalid index, whose row is -1.
    case PickMode::Single: return selectedIndexes().value(0).row();
    case PickMode::Multiple: return currentRow();
    default: return -1;
    }
}

void CDevicePickList::SelectItem(int index)
{
    const QSignalBlocker byProgram(this);
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void CDevicePickList::OnSelectionChange(std::function<void()> call)
{
    connect(this, &QListWidget::itemSelectionChanged, this, std::move(call));
}

void CDevicePickList::OnDoubleClick(std::function<void()> call)
{
    // Queued, since the call may remove the item while the list is still handling the click.
    connect(this, &QListWidget::doubleClicked, this, std::move(call), Qt::QueuedConnection);
}

QSize CDevicePickList::sizeHint() const
{
    // Five rows of 36 make 180 pixels plus the frame; a list without selection takes 36 plus the
    // frame.
    return {kItemWidth, (mode_ == PickMode::None ? 1 : kRowsToPickFrom) * kPickItemHeight + 2 * frameWidth()};
}

QSize CDevicePickList::minimumSizeHint() const
{
    // Lists to pick from may shrink to two rows, 72 pixels. A one-row list with an ordinary frame
    // is below that bound and keeps its full height.
    return sizeHint().boundedTo({kItemWidth, kLeastRowsToPickFrom * kPickItemHeight});
}

CDevicePickCombo::CDevicePickCombo(unsigned drawOptions) : drawOptions_(drawOptions)
{
    setItemDelegate(new NodeDelegate(this, drawOptions, true));
}

void CDevicePickCombo::AddNode(const QString& text, const CDeviceNode* node)
{
    addItem(text, NodeData(node));
}

CDeviceNode* CDevicePickCombo::GetItemNode(int index) const
{
    return NodeOf(model()->index(index, 0));
}

int CDevicePickCombo::FindNodeIndex(const CDeviceNode* node) const
{
    return FindRow(*model(), node);
}

// Works as in the list, but signals are not blocked, so connected handlers hear of the change. The
// answer can differ from the old index even if another item was removed: with row 2 current,
// removing row 0 without `reselect` answers 1.
int CDevicePickCombo::RemoveItem(int index, bool reselect)
{
    const int current = currentIndex();
    if (index < 0)
        index = current;
    if (index < 0 || index >= count())
        return current;
    removeItem(index);
    if (reselect)
        setCurrentIndex(std::min(index, count() - 1));
    else if (index == current)
        setCurrentIndex(-1);
    return currentIndex();
}

QSize CDevicePickCombo::sizeHint() const
{
    QStyleOptionComboBox box;
    initStyleOption(&box);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &box, {kItemWidth, kPickItemHeight}, this);
}

// The style draws the frame and arrow, and the node's kind draws the content in place of the
// item's text. The strip stays 36 pixels high and is centred: in a field 40 high it starts 2
// pixels down.
void CDevicePickCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox box;
    initStyleOption(&box);
    painter.drawComplexControl(QStyle::CC_ComboBox, box);
    if (const CDeviceNode* node = GetItemNode(currentIndex())) {
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, this);
        DrawNode(painter,
                 QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, {field.width(), kPickItemHeight}, field),
                 *node, drawOptions_, palette().color(QPalette::Text));
    }
}

} // namespace unitdesk
