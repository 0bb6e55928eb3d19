/*
 * Resolves a number held by one record to the related node, by formatting that number into a
 * generated name and searching the record's own document for it. The two text functions build on
 * FindAdapterOfDevice and turn its null into an empty string.
 */
#include "unitdesk/devices/records/lookups.h"

#include "unitdesk/devices/document.h"
#include "unitdesk/devices/records/names.h"

namespace unitdesk {
namespace {

CDeviceNode* FindChanger(const CTSDoc* document, std::uint8_t number)
{
    return document && number != kNoDevice ? document->FindChangerByName(FormatDeviceName(number)) : nullptr;
}

} // namespace

CDeviceNode* FindAdapterOfDevice(const CDeviceRecord& device)
{
    return device.Document ? device.Document->FindAdapterByName(FormatAdapterName(device.AdapterNumber)) : nullptr;
}

std::string GetAdapterNameOfDevice(const CDeviceRecord& device)
{
    const CDeviceNode* adapter = FindAdapterOfDevice(device);
    return adapter ? GetRecordName(adapter->Record()) : "";
}

std::string GetBoardTextOfDevice(const CDeviceRecord& device)
{
    const CDeviceNode* adapter = FindAdapterOfDevice(device);
    return adapter ? adapter->Adapter().BoardText : "";
}

CDeviceNode* FindChangerOfDrive(const CDriveRecord& drive)
{
    return FindChanger(drive.Document, drive.ChangerNumber);
}

CDeviceNode* FindMediaOfDrive(const CDriveRecord& drive)
{
    return drive.Document ? drive.Document->FindMediaByName(FormatDriveMediaName(drive.DeviceNumber)) : nullptr;
}

CDeviceNode* FindChangerOfMedia(const CMediaRecord& medium)
{
    return FindChanger(medium.Document, medium.ChangerNumber);
}

CDeviceNode* FindDriveOfMedia(const CMediaRecord& medium)
{
    // The drive number must be tested first, or kNoDevice would be formatted into a name and
    // searched for like a real drive.
    if (!medium.Document || !medium.IsInDrive())
        return nullptr;
    return medium.Document->FindDriveByName(FormatDeviceName(medium.DriveNumber));
}

CDeviceNode* FindHolderOfMedia(const CMediaRecord& medium)
{
    // A medium taken from changer 1 into drive 2 carries both numbers. The changer is tested
    // first, so the result is changer 1.
    return medium.IsInChanger() ? FindChangerOfMedia(medium) : FindDriveOfMedia(medium);
}

} // namespace unitdesk
