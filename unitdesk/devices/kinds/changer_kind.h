/*
 * Ties each command of a changer to a condition and a dialog, as an IsEnabled and a Launch method
 * with the same number. The ten commands share four conditions, and those that follow another's
 * condition forward to it. A Launch method does not consult its IsEnabled, so that question has to
 * be asked before the launch.
 */
#pragma once

#include "unitdesk/devices/kinds/state_kind.h"
#include "unitdesk/devices/operation_dialogs.h"

namespace unitdesk {

class CChangerKind : public CStateKind {
public:
    CChangerKind();

    bool IsEnabled40002(const CDeviceNode* node) const override;
    // This and the next three need a slot in use. They ask through the virtual call, so a change
    // to IsEnabled40002 reaches them all.
    bool IsEnabled40003(const CDeviceNode* node) const override { return IsEnabled40002(node); }
    bool IsEnabled40956(const CDeviceNode* node) const override { return IsEnabled40002(node); }
    bool IsEnabled40007(const CDeviceNode* node) const override { return IsEnabled40002(node); }
    bool IsEnabled40008(const CDeviceNode* node) const override { return IsEnabled40002(node); }
    bool IsEnabled40009(const CDeviceNode* node) const override;
    // Export depends on the same port as import: an ImportExportCount of 0 disables both.
    bool IsEnabled40010(const CDeviceNode* node) const override { return IsEnabled40009(node); }
    bool IsEnabled40014(const CDeviceNode* node) const override;
    bool IsEnabled40011(const CDeviceNode* node) const override;
    bool IsEnabled40012(const CDeviceNode* node) const override { return IsEnabled40011(node); }

    void Launch40002(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::ChangerFormat, node); }
    void Launch40003(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::ChangerErase, node); }
    void Launch40956(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::ChangerAssign, node); }
    void Launch40007(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::ChangerLoad, node); }
    void Launch40008(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::ChangerUnload, node); }
    // The one launch with a check of its own: a full changer gets a message.
    void Launch40009(CDeviceNode* node) override;
    void Launch40010(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::ChangerExport, node); }
    void Launch40014(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::ChangerClean, node); }
    void Launch40011(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::ChangerMount, node); }
    void Launch40012(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::ChangerDismount, node); }

private:
    DetailPane Describe(const CDeviceNode& node) const override;
    QPixmap LoadPicture(const CDeviceNode& node) const override;
};

} // namespace unitdesk
