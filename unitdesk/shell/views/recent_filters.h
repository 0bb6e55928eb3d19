#pragma once

#include "unitdesk/shell/views/device_filter.h"

#include <QString>

#include <list>

namespace unitdesk {

/// The filters last used, the most recent first. A filter keeps its address for as long as it is in the list.
class CRecentFilterList {
public:
    static constexpr int kCapacity = 4;

    /// Loads the list from the settings.
    CRecentFilterList();
    /// Saves it there.
    ~CRecentFilterList();
    CRecentFilterList(const CRecentFilterList&) = delete;
    CRecentFilterList& operator=(const CRecentFilterList&) = delete;

    int Count() const { return static_cast<int>(filters_.size()); }

    /// Puts the filter at the front. A full list drops its oldest.
    CDeviceFilter& AddFilter(CDeviceFilter filter);

    // Null when there is no such filter.
    const CDeviceFilter* GetFilterAt(int index) const;
    CDeviceFilter* MoveFilterToFront(int index);
    /// Also moves it to the front. Case counts.
    CDeviceFilter* FindFilterByName(const std::string& name);

    /// "&1 Name"; empty beyond the list.
    QString GetFilterMenuText(int index) const;

private:
    std::list<CDeviceFilter> filters_;
};

} // namespace unitdesk
