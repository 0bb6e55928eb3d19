#pragma once

#include "unitdesk/devices/kinds/device_kind.h"

namespace unitdesk {

/// The pictures of the numbers 0 to 7; null for any other.
QPixmap LoadNumberPicture(std::uint8_t number);
/// Draws the SCSI id and the LUN, each in a cell that stays blank above 7, and moves the left edge behind them.
void DrawScsiAddress(QPainter& painter, QRect& rect, int top, const CDeviceRecord& device);

/// Vendor, product and revision.
LabelledValues IdentityLines(const CDeviceRecord& device);

/// What the kinds of changers and drives share: an item that shows the device's SCSI address.
class CStateKind : public CDeviceKind {
public:
    void DrawListItem(QPainter& painter, QRect& rect, const CDeviceNode* node, unsigned listFlags) const override;

protected:
    using CDeviceKind::CDeviceKind;

    virtual const QIcon& IconOf(const CDeviceNode&) const { return GetIcon(); }
};

} // namespace unitdesk
