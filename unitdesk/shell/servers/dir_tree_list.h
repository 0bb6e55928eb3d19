#pragma once

#include "platform/ui/layout.h"
#include "unitdesk/shell/outline/outline_list.h"

namespace unitdesk {

/// The full directory name of an item, which owns it as its first data.
struct CDirName {
    std::string name;
};

/// The directory below [Root]: containers that are read each time they open, and the objects in them.
class CDirTreeList : public CImageOutlineList {
public:
    enum Key : std::uint16_t { kContainer = 0, kObject = 1 };

    CDirTreeList();

    /// Lists the top level and selects its first row.
    void FillFromRoot();

    /// The two pictures with their meanings, side by side.
    static ui::LayoutItem DrawTreeLegend();

private:
    bool OnExpand(const WM_OL_EXPAND& message);
    void ListChildren(int parentRow, int level, const CDirName& container);
};

} // namespace unitdesk
