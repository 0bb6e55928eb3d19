#pragma once

// The fields of records as the operator reads them.

#include "unitdesk/devices/records/records.h"

#include <QString>

namespace unitdesk {

QString FormatAdapterNumber(const CAdapterRecord& adapter, AdapterValue which);

/// Vendor and product, as the tree and the status view name a changer or drive.
QString FormatDeviceTitle(const CDeviceRecord& device);
/// The SCSI version.
QString FormatByteA(const CDeviceRecord& device);

QString FormatChangerGroup(const CChangerRecord& changer);
QString FormatChangerStatus(const CChangerRecord& changer);
QString FormatChangerOperation(const CChangerRecord& changer);
QString FormatChangerOwner(const CChangerRecord& changer);

QString FormatDriveGroup(const CDriveRecord& drive);
QString FormatDriveStatus(const CDriveRecord& drive);
QString FormatDriveOperation(const CDriveRecord& drive);
QString FormatDriveOwner(const CDriveRecord& drive);
/// The sort of tape that the drive takes.
QString FormatDeviceState(const CDriveRecord& drive);
/// Whether it compresses.
QString FormatDeviceClass(const CDriveRecord& drive);
QString FormatMediumType(const CDriveRecord& drive);
QString FormatDensityCode(const CDriveRecord& drive);
// For the same codes in a tape's database record. Medium type 0 is not in the table.
QString FormatMediumType(std::uint8_t mediumType);
QString FormatDensityCode(std::uint8_t densityCode);

/// The name, or what stands in for it when the medium is dismounted, blank or a cleaning tape.
QString FormatMediaName(const CMediaRecord& medium);
/// Prefers the serial number.
QString FormatMediaAltName(const CMediaRecord& medium);
/// These two put the slot in front, padded so that the texts sort by slot.
QString FormatSlotEntry(const CMediaRecord& medium);
QString FormatSlotEntryAlt(const CMediaRecord& medium);
QString FormatMediaSlot(const CMediaRecord& medium);
QString FormatMediaId(const CMediaRecord& medium);
QString FormatMediaSequence(const CMediaRecord& medium);
/// Whether it is write-protected.
QString FormatMediaStateText(const CMediaRecord& medium);
QString FormatMediaKind(const CMediaRecord& medium);
/// The way of erasing that was chosen for it.
QString FormatNewMode(const CMediaRecord& medium);
QString FormatNoPool();

} // namespace unitdesk
