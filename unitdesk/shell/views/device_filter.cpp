#include "unitdesk/shell/views/device_filter.h"

#include "platform/base/text.h"
#include "unitdesk/devices/records/lookups.h"
#include "unitdesk/devices/records/texts.h"

namespace unitdesk {
namespace {

bool MatchGroup(const DeviceCondition& condition, const CDeviceRecord& device)
{
    switch (condition.selection) {
    case DeviceSelection::Ungrouped: return device.GroupName.empty();
    case DeviceSelection::OneGroup: return device.GroupName == condition.group;
    default: return true;
    }
}

bool MatchKind(const MediaCondition& condition, const CMediaRecord& medium)
{
    switch (medium.KindMarker) {
    case tape::MediaKind::Unallocated: return condition.unallocated;
    case tape::MediaKind::Product: return condition.product;
    case tape::MediaKind::Hsm: return condition.hsm;
    default: return condition.other;
    }
}

bool MatchName(const MediaCondition& condition, const CMediaRecord& medium)
{
    if (condition.text.empty())
        return true;
    const std::string name = base::ToUpper(base::ToBytes(FormatMediaName(medium)));
    const std::string text = base::ToUpper(condition.text);
    switch (condition.criterion) {
    case NameCriterion::BeginsWith: return name.starts_with(text);
    case NameCriterion::Contains: return name.find(text) != std::string::npos;
    case NameCriterion::EndsWith: return name.ends_with(text);
    }
    return true;
}

} // namespace

bool CDeviceFilter::IsDefaultFilter() const
{
    return showAdapters && showDevices && showMedia && devices.selection == DeviceSelection::All &&
           media.text.empty() && media.product && media.hsm && media.other && media.unallocated;
}

bool CDeviceFilter::Accepts(const CDeviceNode& node) const
{
    if (node.Address() == kAdapterKind)
        return AcceptsAdapter(&node);
    if (node.Address() == kChangerKind)
        return AcceptsChanger(&node);
    return node.Address() == kDriveKind ? AcceptsDrive(&node) : AcceptsMedia(&node);
}

bool CDeviceFilter::MatchChangerGroup(const CDeviceNode* changer) const
{
    return changer && MatchGroup(devices, changer->Changer());
}

bool CDeviceFilter::MatchDriveGroup(const CDeviceNode* drive) const
{
    if (!drive)
        return false;
    const CDriveRecord& record = drive->Drive();
    return (!record.IsInChanger() || MatchChangerGroup(FindChangerOfDrive(record))) && MatchGroup(devices, record);
}

bool CDeviceFilter::MatchMedia(const CDeviceNode* medium) const
{
    if (!medium)
        return false;
    const CMediaRecord& record = medium->Media();
    const bool holderMatches =
        record.IsInDrive() ? MatchDriveGroup(FindDriveOfMedia(record)) : MatchChangerGroup(FindChangerOfMedia(record));
    return holderMatches && MatchKind(media, record) && MatchName(media, record);
}

} // namespace unitdesk
