/*
 * Gives the picture combos their pictures, either from icons chosen by the kind of server or from
 * bitmap slots indexed by picture number. Loading fills an array and asks for a repaint, and
 * `DrawPicture` reads the array later, so pictures can be loaded before or after the items that
 * show them.
 */
#include "twstatus/app/bars/server_combos.h"

#include "twsnapin/util/product_ini.h"
#include "twstatus/app/support/resources.h"

#include <QApplication>
#include <QPainter>

namespace twstatus {
namespace {

constexpr int kSmallPictureSize = 16;

} // namespace

CJSHostCombo::CJSHostCombo()
{
    // Any value but 0 hides the icons, whereas the font changes for exactly 1.
    showsPictures_ = twnet::NWGETTWINIVALUE("override", "hostserverCBBitmap", 0) == 0;
    if (twnet::NWGETTWINIVALUE("override", "hostserverCBFont", 0) == 1)
        setFont(QApplication::font());
}

void CJSHostCombo::LoadItemIcon(int number, ui::Id icon)
{
    if (number >= 1 && number <= std::ssize(icons_))
        icons_[number - 1] = Twres().Icon(icon);
    update();
}

int CJSHostCombo::SelectServerItem(int start, std::string_view name)
{
    const int index = FindServerItem(start, name);
    // When nothing is found, the present selection stays.
    if (index != kNoItem)
        setCurrentIndex(index);
    return index;
}

void CJSHostCombo::DrawPicture(QPainter& painter, int picture, const QRect& area, Place place) const
{
    // The field's background is higher than the picture, so it is centred there: (36 - 32) / 2 =
    // 2.
    const int drop = place == Place::SelectionField ? (area.height() - pictureSize_.height()) / 2 : 0;
    const QPoint corner = area.topLeft() + QPoint(kPictureMargin + kPictureGap, drop);
    painter.drawPixmap(corner, icons_[picture == kBinderyServer ? 0 : 1].pixmap(kDefaultSize));
}

CJSStockHostCombo::CJSStockHostCombo()
{
    LoadItemIcon(1, Icon::BinderyServer);
    LoadItemIcon(2, Icon::DirectoryServer);
    LoadItemIcon(3, Icon::ServerTree);
    LoadItemPattern(Bitmap::ComboPattern);
}

bool CJSServerCombo::LoadItemBitmap(int slot, ui::Id bitmap)
{
    return FillSlot(slot, Twres().Bitmap(bitmap));
}

bool CJSServerCombo::LoadItemBitmap(int slot, std::string_view bitmapName)
{
    return FillSlot(slot, Twres().BitmapNamed(bitmapName));
}

bool CJSServerCombo::FillSlot(int slot, const QPixmap& picture)
{
    // Slot 0 exists in the array but is refused, so that a picture number can be used as the index
    // unchanged.
    if (slot < 1 || slot > kLastSlot)
        return false;
    slots_[slot] = picture;
    update();
    return true;
}

void CJSServerCombo::ShowPictures(bool show)
{
    showsPictures_ = show;
    update();
}

void CJSServerCombo::DrawPicture(QPainter& painter, int picture, const QRect& area, Place) const
{
    // A number without a slot leaves just the background and the text.
    if (picture >= 1 && picture <= kLastSlot)
        painter.drawPixmap(area.topLeft(), slots_[picture]);
}

CJSSmallServerCombo::CJSSmallServerCombo()
{
    // Has to precede `CreateCombo`, which takes the item height from the picture size: 16 here
    // rather than 32.
    SetPictureSize(kSmallPictureSize, kSmallPictureSize);
    for (const int slot : {1, 2, 3})
        LoadItemBitmap(slot, Bitmap::TreeExpanded);
    LoadItemPattern(Bitmap::ComboPattern);
}

} // namespace twstatus
