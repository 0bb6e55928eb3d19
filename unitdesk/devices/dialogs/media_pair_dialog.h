#pragma once

#include "unitdesk/devices/dialogs/media_dialogs.h"

#include <QCheckBox>

namespace unitdesk {

/// Copies the selected medium onto a second one, or compares the two.
class CMediaPairDlg : public CMediaOperationDlg {
public:
    /// `dialog` is `MediaCopy` or `MediaCompare`.
    CMediaPairDlg(CDeviceNode* medium, DialogTemplate dialog);

private:
    ui::Outcome InitFor(const CMediaRecord& medium) override;
    ui::Outcome OnOK() override;
    std::uint16_t Flags() const;

    bool copies_;
    CDevicePickList* candidates_ = ui::Control<CDevicePickList>(6168, kListHolder | kListSlot, PickMode::Single);
    QCheckBox* verify_ = nullptr; ///< only for a copy
};

} // namespace unitdesk
