#pragma once

#include "unitdesk/devices/device_node.h"

namespace unitdesk {

/// The numbers of these two are stored in the settings.
enum class DeviceSelection { All = 0, Ungrouped = 1, OneGroup = 2 };
enum class NameCriterion { BeginsWith = 0, Contains = 1, EndsWith = 2 };

/// Which changers and drives a filter lets through.
struct DeviceCondition {
    /// What survives being stored.
    static constexpr int kLongestGroup = 8;

    DeviceSelection selection = DeviceSelection::All;
    std::string group;
};

/// Which media a filter lets through.
struct MediaCondition {
    static constexpr int kLongestText = 23;

    NameCriterion criterion = NameCriterion::BeginsWith;
    /// Empty for any name.
    std::string text;
    bool product = true;
    bool hsm = true;
    bool other = true;
    bool unallocated = true;
};

/// Decides what the device tree shows. A new filter shows everything. No test accepts a null node.
struct CDeviceFilter {
    static constexpr int kLongestName = 15;

    bool IsDefaultFilter() const;

    bool AcceptsAdapter(const CDeviceNode* node) const { return node && showAdapters; }
    bool AcceptsChanger(const CDeviceNode* node) const { return showDevices && MatchChangerGroup(node); }
    bool AcceptsDrive(const CDeviceNode* node) const { return showDevices && MatchDriveGroup(node); }
    bool AcceptsMedia(const CDeviceNode* node) const { return showMedia && MatchMedia(node); }
    /// The one of these four that belongs to the node's kind.
    bool Accepts(const CDeviceNode& node) const;

    bool MatchChangerGroup(const CDeviceNode* changer) const;
    /// The drive's changer must match too.
    bool MatchDriveGroup(const CDeviceNode* drive) const;
    /// The drive or changer that holds the medium must match too, also while devices are not shown.
    bool MatchMedia(const CDeviceNode* medium) const;

    std::string name;
    bool showAdapters = true;
    bool showDevices = true;
    bool showMedia = true;
    DeviceCondition devices;
    MediaCondition media;
};

} // namespace unitdesk
