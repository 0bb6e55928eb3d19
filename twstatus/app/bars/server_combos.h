#pragma once

// The two kinds of combo box that list servers: one with icons, one with bitmaps.

#include "twstatus/app/bars/picture_combo.h"

#include <array>

namespace twstatus {

/// Picture number 1 draws icon 1, any other icon 2. The product INI's section "override" can switch the icons off
/// ("hostserverCBBitmap") and choose the plain font ("hostserverCBFont").
class CJSHostCombo : public PictureCombo {
public:
    CJSHostCombo();

    /// Icons are numbered 1 to 3.
    void LoadItemIcon(int number, ui::Id icon);
    /// As `FindServerItem`, and selects what it finds.
    int SelectServerItem(int start, std::string_view name);

private:
    void DrawPicture(QPainter& painter, int picture, const QRect& area, Place place) const override;

    std::array<QIcon, 3> icons_;
};

/// With the product's server icons and pattern.
class CJSStockHostCombo final : public CJSHostCombo {
public:
    CJSStockHostCombo();
};

/// An item's picture number is the slot of its bitmap. When the combo is created, items become as high as pictures.
class CJSServerCombo : public PictureCombo {
public:
    static constexpr int kLastSlot = 9;

    /// False for a slot outside 1 to 9.
    bool LoadItemBitmap(int slot, ui::Id bitmap);
    bool LoadItemBitmap(int slot, std::string_view bitmapName);
    void ShowPictures(bool show);

private:
    bool FillSlot(int slot, const QPixmap& picture);
    void DrawPicture(QPainter& painter, int picture, const QRect& area, Place place) const override;
    int MeasureItem() const override { return pictureSize_.height(); }

    std::array<QPixmap, kLastSlot + 1> slots_;
};

/// With one small picture for the numbers 1 to 3, and the product's pattern.
class CJSSmallServerCombo final : public CJSServerCombo {
public:
    CJSSmallServerCombo();
};

} // namespace twstatus
