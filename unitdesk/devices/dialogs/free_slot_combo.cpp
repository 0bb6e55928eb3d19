#include "unitdesk/devices/dialogs/free_slot_combo.h"

#include "unitdesk/devices/document.h"

#include <set>

namespace unitdesk {
namespace {

/// No changer has more; a larger count is damaged, and would keep the list filling for hours.
constexpr std::uint32_t kMostSlotsOfAChanger = 0xFFFF;

} // namespace

void CFreeSlotCombo::Fill(const CDeviceNode* changer)
{
    clear();
    if (!changer || changer->Changer().DeviceNumber == kNoDevice)
        return;
    std::set<std::uint32_t> occupied;
    for (const CDeviceNode* medium : changer->Document()->MediaOfChanger(changer->Changer().DeviceNumber))
        occupied.insert(medium->Media().Slot);
    const std::uint32_t count = std::min(changer->Changer().SlotCount, kMostSlotsOfAChanger);
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        if (!occupied.contains(slot))
            addItem(QString::number(slot + 1), slot);
    }
}

std::uint32_t CFreeSlotCombo::Slot() const
{
    return currentIndex() < 0 ? kNoSlot : currentData().toUInt();
}

} // namespace unitdesk
