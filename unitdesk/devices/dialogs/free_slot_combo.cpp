/*
 * Collects the slots that a changer's media occupy and offers the remaining ones, shown from 1 but
 * stored from 0.
 */
#include "unitdesk/devices/dialogs/free_slot_combo.h"

#include "unitdesk/devices/document.h"

#include <set>

namespace unitdesk {

void CFreeSlotCombo::Fill(const CDeviceNode* changer)
{
    clear();
    if (!changer || changer->Changer().DeviceNumber == kNoDevice)
        return;
    std::set<std::uint32_t> occupied;
    for (const CDeviceNode* medium : changer->Document()->MediaOfChanger(changer->Changer().DeviceNumber))
        occupied.insert(medium->Media().Slot);
    for (std::uint32_t slot = 0; slot < changer->Changer().SlotCount; ++slot) {
        // With four slots and media in 0 and 2, the items read 2 and 4 and carry 1 and 3.
        if (!occupied.contains(slot))
            addItem(QString::number(slot + 1), slot);
    }
}

std::uint32_t CFreeSlotCombo::Slot() const
{
    return currentIndex() < 0 ? kNoSlot : currentData().toUInt();
}

} // namespace unitdesk
