#pragma once

#include "unitdesk/devices/dialogs/device_group.h"

#include <QComboBox>

namespace unitdesk {

/// Holds device groups and shows their names, in the order in which they were added.
class CGroupCombo : public QComboBox {
public:
    /// Without regard to case; -1 when there is none.
    int FindGroup(std::string_view name) const;
    /// Adds an empty group unless there is one of that name, and answers the index of the one or the other.
    int AddGroup(const std::string& name);
    void DeleteGroup(int index);

    const std::vector<DeviceGroup>& Groups() const { return groups_; }
    /// Null without a selection. Valid until a group is added or deleted.
    const DeviceGroup* SelectedGroup() const;
    bool AnyGroupHasDevices() const;
    // These three tell of the selected group; without one they answer "", 0 and null.
    std::string GetGroupName() const;
    int GroupDeviceCount() const;
    /// Null beyond the last.
    const CDeviceNode* GroupDevice(int position) const;

    void AddDeviceToGroup(const CDeviceNode& device, int index);
    void RemoveDeviceFromGroup(const CDeviceNode& device, int index);

private:
    std::vector<DeviceGroup> groups_; ///< one for each item
};

} // namespace unitdesk
