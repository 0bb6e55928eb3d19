/*
 * Ties each command of a medium to its condition and its dialog, and declares the lines that
 * identify a medium. Three conditions serve several commands each, so a change to one of them
 * reaches further than its own number. Import, compression, cleaning and the mounting of slots are
 * not overridden and stay disabled, as the base class has them.
 */
#pragma once

#include "unitdesk/devices/kinds/device_kind.h"
#include "unitdesk/devices/operation_dialogs.h"

namespace unitdesk {

/// The lines that name a medium, as far as its state lets them be known.
LabelledValues MediaLines(const CMediaRecord& medium);

class CMediaKind : public CDeviceKind {
public:
    CMediaKind();

    bool IsEnabled40002(const CDeviceNode* node) const override;
    // Erasing and assigning to a pool follow 40002, so they too need a medium in a changer or
    // drive.
    bool IsEnabled40003(const CDeviceNode* node) const override { return IsEnabled40002(node); }
    bool IsEnabled40956(const CDeviceNode* node) const override { return IsEnabled40002(node); }
    bool IsEnabled40004(const CDeviceNode* node) const override;
    // Comparing asks the same as copying: a medium that is not blocked, wherever it lies.
    bool IsEnabled40005(const CDeviceNode* node) const override { return IsEnabled40004(node); }
    bool IsEnabled40006(const CDeviceNode* node) const override;
    bool IsEnabled40007(const CDeviceNode* node) const override;
    // Ejecting, like retensioning, needs the medium in a drive.
    bool IsEnabled40008(const CDeviceNode* node) const override { return IsEnabled40006(node); }
    bool IsEnabled40010(const CDeviceNode* node) const override;

    // As with the drives, no launcher tests its condition again.
    void Launch40002(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::MediaFormat, node); }
    void Launch40003(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::MediaErase, node); }
    void Launch40956(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::MediaAssign, node); }
    void Launch40004(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::MediaCopy, node); }
    void Launch40005(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::MediaCompare, node); }
    void Launch40006(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::MediaRetension, node); }
    void Launch40007(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::MediaLoad, node); }
    void Launch40008(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::MediaEject, node); }
    void Launch40010(CDeviceNode* node) override { OpenOperationDialog(DialogTemplate::MediaExport, node); }

    void DrawListItem(QPainter& painter, QRect& rect, const CDeviceNode* node, unsigned listFlags) const override;

private:
    // `MeasureItem` and `DrawItem` of the base class call these two with a node that is not null.
    DetailPane Describe(const CDeviceNode& node) const override;
    QPixmap LoadPicture(const CDeviceNode& node) const override;
};

} // namespace unitdesk
