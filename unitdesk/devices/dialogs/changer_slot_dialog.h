#pragma once

#include "unitdesk/devices/dialogs/free_slot_combo.h"
#include "unitdesk/devices/dialogs/operation_dialog.h"

namespace unitdesk {

/// Imports a medium into a free slot of whichever changer of the server the operator picks.
class CChangerSlotDlg : public COperationDlg {
public:
    explicit CChangerSlotDlg(CTSDoc& document);

private:
    ui::Outcome OnInitDialog() override;
    ui::Outcome OnOK() override;
    void UpdateControls() override;

    int filledFor_ = -1; ///< the changer whose slots are listed
    CDevicePickList* changers_ = ui::Control<CDevicePickList>(6167, 0, PickMode::Single);
    CFreeSlotCombo* slots_ = ui::Control<CFreeSlotCombo>(6170);
};

} // namespace unitdesk
