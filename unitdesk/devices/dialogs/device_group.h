#pragma once

#include "unitdesk/devices/device_node.h"
#include "unitdesk/shell/support/res_library.h"

#include <optional>
#include <vector>

namespace unitdesk {

/// Devices that the tape server runs under one name: a changer, a stacker, or drives of one model on one adapter.
struct DeviceGroup {
    /// In their order, without those that have been freed.
    std::vector<const CDeviceNode*> Devices() const;

    /// Null when it has none. The server may report a group with drives beside its changer.
    const CDeviceNode* Changer() const;
    bool GroupHasChanger() const { return Changer() != nullptr; }
    bool GroupHasStacker() const;
    bool GroupSharesAdapter(std::uint8_t adapter) const;
    /// Whether it holds only drives with this `DeviceCode`.
    bool GroupSharesNumber(std::uint32_t model) const;

    /// Why the changer or stand-alone drive cannot join; nothing when it can.
    std::optional<Text> ObjectionTo(const CDeviceNode& device) const;

    std::string name;
    std::vector<NodeHandle> members;
};

} // namespace unitdesk
