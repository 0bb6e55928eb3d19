/*
 * Decides which commands a drive takes and describes it for the detail pane. Most commands hang on
 * a medium in the drive, while cleaning depends on the changer that the drive belongs to.
 */
#include "unitdesk/devices/kinds/drive_kind.h"

#include "unitdesk/devices/kinds/badges.h"
#include "unitdesk/devices/records/lookups.h"
#include "unitdesk/devices/records/texts.h"

namespace unitdesk {

CDriveKind::CDriveKind()
    : CStateKind(KindNumber::Drive, Text::DriveKindName, Icon::Drive), stackerIcon_(LoadResIcon(Icon::Stacker))
{
}

bool CDriveKind::IsEnabled40002(const CDeviceNode* node) const
{
    return node && node->Drive().HoldsMedium();
}

bool CDriveKind::IsEnabled40013(const CDeviceNode* node) const
{
    using enum tape::Compression;
    // `DeviceClass` is compared with compression values here; with any value but `On` and `Off`
    // the command stays disabled.
    return node && (node->Drive().DeviceClass == On || node->Drive().DeviceClass == Off);
}

bool CDriveKind::IsEnabled40014(const CDeviceNode* node) const
{
    // A drive for which no changer is found cannot be cleaned from here.
    const CDeviceNode* changer = node ? FindChangerOfDrive(node->Drive()) : nullptr;
    return changer && changer->Changer().CanClean();
}

DetailPane CDriveKind::Describe(const CDeviceNode& node) const
{
    // The notice is set in either case, and `description` stays empty, so the identity lines fill
    // the room below the picture.
    const CDriveRecord& drive = node.Drive();
    return {
        .state = {{Text::GroupLabel, FormatDriveGroup(drive)},
                  {Text::OperationLabel, FormatDriveOperation(drive)},
                  {Text::OwnerLabel, FormatDriveOwner(drive)},
                  {Text::StatusLabel, FormatDriveStatus(drive)}},
        .notice = drive.HoldsMedium() ? Text::DriveLoadedNotice : Text::DriveEmptyNotice,
        .identity = IdentityLines(drive),
    };
}

QPixmap CDriveKind::LoadPicture(const CDeviceNode& node) const
{
    return PictureOf(node.Drive());
}

const QIcon& CDriveKind::IconOf(const CDeviceNode& node) const
{
    return node.Drive().IsStacker() ? stackerIcon_ : GetIcon();
}

} // namespace unitdesk
