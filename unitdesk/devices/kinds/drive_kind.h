/*
 * Ties each command of a drive to its condition and its dialog. The base class answers false for
 * the commands not overridden here, so loading, for instance, is never enabled for a drive.
 */
#pragma once

#include "unitdesk/devices/kinds/state_kind.h"
#include "unitdesk/devices/operation_dialogs.h"

namespace unitdesk {

class CDriveKind : public CStateKind {
public:
    CDriveKind();

    bool IsEnabled40002(const CDeviceNode* node) const override;
    // Erasing, retensioning and ejecting share the condition of 40002, so a change there changes
    // all four.
    bool IsEnabled40003(const CDeviceNode* node) const override { return IsEnabled40002(node); }
    bool IsEnabled40006(const CDeviceNode* node) const override { return IsEnabled40002(node); }
    bool IsEnabled40008(const CDeviceNode* node) const override { return IsEnabled40002(node); }
    bool IsEnabled40013(const CDeviceNode* node) const override;
    bool IsEnabled40014(const CDeviceNode* node) const override;

    // The launchers hand the node on without asking the matching `IsEnabled` method, so that
    // question belongs before the call.
    void Launch40002(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::DriveFormat, node); }
    void Launch40003(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::DriveErase, node); }
    void Launch40006(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::DriveRetension, node); }
    void Launch40008(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::DriveEject, node); }
    void Launch40013(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::DriveCompression, node); }
    void Launch40014(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::DriveClean, node); }

private:
    DetailPane Describe(const CDeviceNode& node) const override;
    QPixmap LoadPicture(const CDeviceNode& node) const override;
    // Called by the list item drawing of `CStateKind`, which otherwise would show the kind's own
    // icon.
    const QIcon& IconOf(const CDeviceNode& node) const override;

    // Kept as a member because `IconOf` answers a reference, which must outlive the call.
    QIcon stackerIcon_;
};

} // namespace unitdesk
