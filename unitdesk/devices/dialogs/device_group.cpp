#include "unitdesk/devices/dialogs/device_group.h"

namespace unitdesk {
namespace {

bool IsChanger(const CDeviceNode* device)
{
    return device->Address() == kChangerKind;
}

bool IsStacker(const CDeviceNode* device)
{
    return !IsChanger(device) && device->Drive().IsStacker();
}

} // namespace

std::vector<const CDeviceNode*> DeviceGroup::Devices() const
{
    std::vector<const CDeviceNode*> devices;
    for (const NodeHandle& member : members) {
        if (member)
            devices.push_back(member.Get());
    }
    return devices;
}

const CDeviceNode* DeviceGroup::Changer() const
{
    const CDeviceNode* changer = nullptr;
    for (const CDeviceNode* device : Devices()) {
        if (IsChanger(device))
            changer = device;
    }
    return changer;
}

bool DeviceGroup::GroupHasStacker() const
{
    return std::ranges::any_of(Devices(), IsStacker);
}

bool DeviceGroup::GroupSharesAdapter(std::uint8_t adapter) const
{
    return std::ranges::all_of(Devices(),
                               [=](const CDeviceNode* device) { return device->Device().AdapterNumber == adapter; });
}

bool DeviceGroup::GroupSharesNumber(std::uint32_t model) const
{
    return std::ranges::all_of(Devices(), [=](const CDeviceNode* device) {
        return !IsChanger(device) && device->Device().DeviceCode == model;
    });
}

std::optional<Text> DeviceGroup::ObjectionTo(const CDeviceNode& device) const
{
    if (members.empty())
        return std::nullopt;
    if (GroupHasChanger())
        return Text::ChangerNeedsOwnGroup;
    if (GroupHasStacker() || IsStacker(&device))
        return Text::StackerNeedsOwnGroup;
    if (IsChanger(&device))
        return Text::ChangerNeedsOwnGroup;
    if (!GroupSharesAdapter(device.Device().AdapterNumber))
        return Text::GroupNeedsSameAdapter;
    if (!GroupSharesNumber(device.Device().DeviceCode))
        return Text::GroupNeedsSameModel;
    return std::nullopt;
}

} // namespace unitdesk
