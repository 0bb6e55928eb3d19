#pragma once

#include "unitdesk/devices/device_node.h"

#include <QComboBox>

namespace unitdesk {

/// Offers the slots of a changer that hold no medium. A slot stays occupied while its medium is in a drive.
class CFreeSlotCombo : public QComboBox {
public:
    /// Replaces the items and selects the first. A null changer has no slots.
    void Fill(const CDeviceNode* changer);
    /// Counted from 0; `kNoSlot` when none is selected.
    std::uint32_t Slot() const;
};

} // namespace unitdesk
