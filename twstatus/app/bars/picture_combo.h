#pragma once

#include "platform/ui/id.h"

#include <QComboBox>

namespace twstatus {

/// A drop-down list of servers, each with a numbered picture, on a patterned background. Items are ordered by picture
/// number and then by name.
class PictureCombo : public QComboBox {
public:
    static constexpr int kNoItem = -1;
    // The picture numbers that go by a server's version.
    static constexpr int kBinderyServer = 1;
    static constexpr int kDirectoryServer = 2;

    /// The rectangle includes the list as it drops down.
    void CreateCombo(const QRect& rect, QWidget* parent, ui::Id control);
    /// Of the selection field and of the list's items.
    void SetItemHeight(int height);
    int ItemHeight() const { return itemHeight_; }
    void SetPictureSize(int height, int width) { pictureSize_ = {width, height}; }
    void LoadItemPattern(ui::Id bitmap);

    /// These two give the new item's index.
    int AddServerItem(int picture, std::string_view name);
    int AddServerByVersion(std::string_view name);
    /// The first from `start` on (`kNoItem`: from the top) with exactly that name.
    int FindServerItem(int start, std::string_view name) const;
    /// Empty when there is no such item.
    std::string GetServerItemName(int index) const;
    int GetItemPicture(int index) const { return itemData(index).toInt(); }

    enum class Place { SelectionField, List };
    void DrawItem(QPainter& painter, int index, const QRect& item, Place place, bool selected) const;

protected:
    // An item's layout, from left to right.
    static constexpr int kPictureMargin = 2;
    static constexpr int kPictureGap = 2;
    static constexpr int kTextGap = 2;
    static constexpr int kRightMargin = 2;
    /// By this much the background of the selection field reaches beyond its item.
    static constexpr int kFieldInset = 2;
    static constexpr int kDefaultSize = 32;

    PictureCombo();

    /// `area` is all that the item's background covers.
    virtual void DrawPicture(QPainter& painter, int picture, const QRect& area, Place place) const = 0;
    /// The height that items get when the combo is created.
    virtual int MeasureItem() const { return kDefaultSize; }

    void paintEvent(QPaintEvent* event) override;

    QSize pictureSize_{kDefaultSize, kDefaultSize};
    bool showsPictures_ = true;

private:
    QBrush pattern_;
    int itemHeight_ = kDefaultSize;
    int droppedHeight_ = 0;
};

} // namespace twstatus
