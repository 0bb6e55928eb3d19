#pragma once

// The items of the tree control, and the hooks through which it asks about them.

#include "common/outline/item_data.h"
#include "common/outline/tree.h"
#include "platform/ui/messages.h"

#include <string>

namespace twstatus {

/// Item flags beside those of `outline::ItemFlag`.
enum TreeItemFlag : std::uint16_t {
    kNeverExpands = 0x0010,
};

/// What a new item is made from. The texts are in the OEM character set, as the network gives them.
struct TreeFields {
    std::uint16_t type = 0;
    outline::Check state = outline::Check::Off;
    unsigned flags = 0;
    QPixmap picture;
    std::string text;
    outline::ItemData data;
    outline::ItemData data2;
    std::string displayText;
    /// For texts that are in the workstation's character set already, and must come back unchanged.
    bool ansi = false;
};

class CTreeItem : public outline::Item {
public:
    CTreeItem() = default;
    explicit CTreeItem(TreeFields fields);
    /// Shares the first two data blocks.
    CTreeItem(const CTreeItem& other);
    /// Leaves the data blocks as they are.
    CTreeItem& operator=(const CTreeItem& other);

    const QString& ShownText() const override { return displayText.isEmpty() ? m_csText : displayText; }
    CTreeItem* Parent() const { return static_cast<CTreeItem*>(m_posParent); }

    QString displayText;
    outline::ItemData m_pvData;
    outline::ItemData m_pvData2;
    outline::ItemData m_pvData3;
};

using CTreeList = outline::ItemList<CTreeItem>;

template <int Number, class Answer = void>
struct TreeHook : ui::Message<Number, Answer> {
    int line;
    CTreeItem* item;
};

// The control sends these to itself, for a derived window to answer.

/// Asks for the item's children to be added now. 0 refuses the expansion; anything else is its result.
using WM_TREEEXPAND = TreeHook<0x465, std::int32_t>;
using WM_TREECOLLAPSE = TreeHook<0x466>;
/// False refuses the change of the check state.
using WM_TREESELCHANGING = TreeHook<0x467, bool>;
using WM_TREESELCHANGED = TreeHook<0x468>;
/// The item is about to go. True takes its three data blocks over; false has them freed.
using WM_TREEFREEITEM = TreeHook<0x469, bool>;

/// Negative when `item` belongs before `sibling`, 0 when it is a duplicate.
struct WM_TREECOMPARE : ui::Message<0x46A, int> {
    const CTreeItem* item;
    const CTreeItem* sibling;
};

struct WM_TREEITEMAPPENDED : ui::Message<0x401> {
    CTreeItem* item;
};

// These go to the owner when Tab or Shift+Tab is released.
struct WM_TREETABNEXT : ui::Message<0x46B> {};
struct WM_TREETABPREV : ui::Message<0x46C> {};

} // namespace twstatus
