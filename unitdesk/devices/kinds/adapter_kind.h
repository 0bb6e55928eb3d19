#pragma once

#include "unitdesk/devices/kinds/device_kind.h"

namespace unitdesk {

/// An adapter can be looked at, and no more.
class CAdapterKind : public CDeviceKind {
public:
    CAdapterKind();

private:
    DetailPane Describe(const CDeviceNode& node) const override;
    QPixmap LoadPicture(const CDeviceNode& node) const override;
};

} // namespace unitdesk
