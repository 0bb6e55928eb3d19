/*
 * Keeps a vector of device groups in step with the combo box's items, so that one index serves
 * both. Names are looked up in the item texts, everything else in the vector.
 */
#include "unitdesk/devices/dialogs/group_combo.h"

#include "platform/base/text.h"

namespace unitdesk {

int CGroupCombo::FindGroup(std::string_view name) const
{
    return findText(base::ToQString(name), Qt::MatchFixedString);
}

int CGroupCombo::AddGroup(const std::string& name)
{
    if (const int index = FindGroup(name); index >= 0)
        return index;
    // The group comes before the item: adding the first item selects it and signals, and a handler
    // may then ask for the selected group.
    groups_.push_back({.name = name});
    addItem(base::ToQString(name));
    return count() - 1;
}

void CGroupCombo::DeleteGroup(int index)
{
    groups_.erase(groups_.begin() + index);
    removeItem(index);
}

const DeviceGroup* CGroupCombo::SelectedGroup() const
{
    return currentIndex() < 0 ? nullptr : &groups_.at(currentIndex());
}

bool CGroupCombo::AnyGroupHasDevices() const
{
    return std::ranges::any_of(groups_, [](const DeviceGroup& group) { return !group.Devices().empty(); });
}

std::string CGroupCombo::GetGroupName() const
{
    return SelectedGroup() ? SelectedGroup()->name : "";
}

int CGroupCombo::GroupDeviceCount() const
{
    return SelectedGroup() ? static_cast<int>(SelectedGroup()->Devices().size()) : 0;
}

const CDeviceNode* CGroupCombo::GroupDevice(int position) const
{
    // The position counts only devices that still exist, so it can shift when a member is freed.
    return position >= 0 && position < GroupDeviceCount() ? SelectedGroup()->Devices()[position] : nullptr;
}

void CGroupCombo::AddDeviceToGroup(const CDeviceNode& device, int index)
{
    // at() throws std::out_of_range for an index without a group, -1 included.
    groups_.at(index).members.emplace_back(&device);
}

void CGroupCombo::RemoveDeviceFromGroup(const CDeviceNode& device, int index)
{
    std::erase(groups_.at(index).members, NodeHandle(&device));
}

} // namespace unitdesk
