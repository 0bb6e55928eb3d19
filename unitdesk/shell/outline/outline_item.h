#pragma once

// The items of an outline list, and what the list asks about them.

#include "common/outline/item.h"
#include "common/outline/item_data.h"
#include "platform/ui/messages.h"

namespace unitdesk {

/// Item flags beside those of `outline::ItemFlag`.
enum OutlineItemFlag : std::uint16_t {
    /// The data are not the list's: it neither asks about them nor deletes them.
    kForeignData = 0x2000,
    /// Expands by itself whenever an expansion gives it its row.
    kAutoExpand = 0x4000,
};

/// What a new item is made from.
struct OutlineFields {
    std::uint16_t key = 0;
    outline::Check state = outline::Check::Off;
    unsigned flags = 0;
    QPixmap image;
    QString text;
    outline::ItemData data1;
    outline::ItemData data2;
    /// `image` when null.
    QPixmap expandedImage;
};

class COutlineItem : public outline::Item {
public:
    explicit COutlineItem(OutlineFields fields);

    std::uint16_t Key() const { return m_nType; }
    COutlineItem* Parent() const { return static_cast<COutlineItem*>(m_posParent); }
    /// For a copy that shares the data.
    OutlineFields Fields() const;

    QPixmap expandedImage;
    /// The list finds items by it, so it never changes.
    const outline::ItemData& Data1() const { return data1_; }
    outline::ItemData data2;

    /// Leaves both data objects to the owner.
    void DisownData();

private:
    outline::ItemData data1_;
};

template <int Number, class Answer = void>
struct OutlineMessage : ui::Message<Number, Answer> {
    int row;
    COutlineItem* item;
};

// The list sends these to itself; a derived list answers them or passes them on to its owner.

/// Asks for the item's children to be added now. False refuses the expansion.
using WM_OL_EXPAND = OutlineMessage<0x465, bool>;
using WM_OL_COLLAPSE = OutlineMessage<0x466>;
/// False refuses the change of the check state.
using WM_OL_CHECKQUERY = OutlineMessage<0x467, bool>;
using WM_OL_CHECKED = OutlineMessage<0x468>;
/// The item is about to go. True takes its data objects over; false has them deleted.
using WM_OL_KEEPDATA = OutlineMessage<0x469, bool>;

/// Negative when `item` belongs before `sibling`, 0 when they are the same.
struct WM_OL_COMPARE : ui::Message<0x46A, int> {
    /// False when `item` is being placed.
    bool searching;
    const COutlineItem* item;
    const COutlineItem* sibling;
};

} // namespace unitdesk
