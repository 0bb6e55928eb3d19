#pragma once

// From a record to a related node, always in the record's own document. Null or empty when there is none.

#include "unitdesk/devices/device_node.h"

namespace unitdesk {

CDeviceNode* FindAdapterOfDevice(const CDeviceRecord& device);
std::string GetAdapterNameOfDevice(const CDeviceRecord& device);
std::string GetBoardTextOfDevice(const CDeviceRecord& device);

CDeviceNode* FindChangerOfDrive(const CDriveRecord& drive);
CDeviceNode* FindMediaOfDrive(const CDriveRecord& drive);

CDeviceNode* FindChangerOfMedia(const CMediaRecord& medium);
CDeviceNode* FindDriveOfMedia(const CMediaRecord& medium);
/// Its changer, also while it is in one of the changer's drives; else its drive.
CDeviceNode* FindHolderOfMedia(const CMediaRecord& medium);

} // namespace unitdesk
