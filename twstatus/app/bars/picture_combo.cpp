/*
 * Keeps items sorted as they are inserted and paints them with one routine, `DrawItem`, in both
 * the list and the selection field. The list reaches it through the delegate, the field through
 * `paintEvent`, and a derived class adds the picture. `CreateCombo` settles the heights, on which
 * the number of visible rows depends.
 */
#include "twstatus/app/bars/picture_combo.h"

#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "twsnapin/network/connection/connections.h"
#include "twstatus/app/bars/item_frame.h"
#include "twstatus/app/support/resources.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QStylePainter>

namespace twstatus {
namespace {

/// Between the combo's edge and the item in its selection field.
constexpr int kFieldBorder = 3;

class ItemDelegate final : public QAbstractItemDelegate {
public:
    explicit ItemDelegate(PictureCombo& combo) : QAbstractItemDelegate(&combo), combo_(combo) {}

private:
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        combo_.DrawItem(*painter, index.row(), option.rect, PictureCombo::Place::List, selected);
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, combo_.ItemHeight()}; }

    const PictureCombo& combo_;
};

} // namespace

PictureCombo::PictureCombo() : pattern_(ui::kLightGrey)
{
    // The list drops down below the field and scrolls, where the style would lay a menu over it.
    setStyleSheet("QComboBox { combobox-popup: 0; }");
    setFont(ui::SystemFont());
    setItemDelegate(new ItemDelegate(*this));
}

void PictureCombo::CreateCombo(const QRect& rect, QWidget* parent, ui::Id control)
{
    ui::SetControlId(this, control);
    setParent(parent);
    setGeometry(rect);
    // Must be set before `SetItemHeight`, which works out the visible rows from it.
    droppedHeight_ = rect.height();
    // `MeasureItem` is virtual, so it is asked here: in the constructor a derived class's answer
    // would not be reached.
    SetItemHeight(MeasureItem());
    show();
}

void PictureCombo::SetItemHeight(int height)
{
    itemHeight_ = std::max(height, 1);
    setFixedHeight(itemHeight_ + 2 * kFieldBorder);
    // `this->height()` is the field's new height. For a rectangle 200 high and items of 32, the
    // field takes 38 and (200 - 38) / 32 leaves 5 rows; there is at least one.
    setMaxVisibleItems(std::max((droppedHeight_ - this->height()) / itemHeight_, 1));
    view()->doItemsLayout();
}

void PictureCombo::LoadItemPattern(ui::Id bitmap)
{
    if (const QPixmap picture = Twres().Bitmap(bitmap); !picture.isNull())
        pattern_ = picture;
    update();
}

int PictureCombo::AddServerItem(int picture, std::string_view name)
{
    // Equal names count as coming first, so a duplicate lands behind the one already there.
    const auto comesFirst = [&](int item) {
        const int itsPicture = GetItemPicture(item);
        return itsPicture != picture ? itsPicture < picture : base::Compare(GetServerItemName(item), name) <= 0;
    };
    int index = 0;
    while (index < count() && comesFirst(index))
        ++index;
    // The picture number is stored as the item's data, where `GetItemPicture` reads it.
    insertItem(index, base::ToQString(name), picture);
    return index;
}

int PictureCombo::AddServerByVersion(std::string_view name)
{
    return AddServerItem(twnet::NWISSERVER40(name) ? kDirectoryServer : kBinderyServer, name);
}

int PictureCombo::FindServerItem(int start, std::string_view name) const
{
    // A start past the end skips the loop and gives `kNoItem`.
    for (int index = std::max(start, 0); index < count(); ++index) {
        if (GetServerItemName(index) == name)
            return index;
    }
    return kNoItem;
}

std::string PictureCombo::GetServerItemName(int index) const
{
    return base::ToBytes(itemText(index));
}

void PictureCombo::DrawItem(QPainter& painter, int index, const QRect& item, Place place, bool selected) const
{
    if (index == kNoItem)
        return;
    const int inset = place == Place::SelectionField ? kFieldInset : 0;
    // In the field the background grows by 2 on each side, while the text is still placed from
    // `item`.
    const QRect area = item.adjusted(-inset, -inset, inset, inset);
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, pattern_);
    if (showsPictures_)
        DrawPicture(painter, GetItemPicture(index), area, place);

    // Taking off the inset keeps the text equally far from the background's left edge in both
    // places. With a picture 32 wide the indent is 38 in the list and 36 in the field; without
    // pictures it is 6 in the list.
    const int indent = kPictureMargin + kPictureGap + kTextGap - inset + (showsPictures_ ? pictureSize_.width() : 0);
    painter.setPen(Qt::black);
    painter.setFont(font());
    painter.drawText(item.adjusted(indent, 0, -kRightMargin, 0), Qt::AlignVCenter | Qt::TextSingleLine,
                     itemText(index));
    if (selected)
        DrawItemFrame(painter, area, ItemFrame::Raised);
    painter.restore();
}

void PictureCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);

    QRect field = rect();
    field.setRight(style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).left());
    field.adjust(kFieldBorder, kFieldBorder, -kFieldBorder, -kFieldBorder);
    // Having the focus counts as being selected, which draws the raised frame.
    DrawItem(painter, currentIndex(), field, Place::SelectionField, hasFocus());
}

} // namespace twstatus
