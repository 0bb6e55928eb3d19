#pragma once

#include "unitdesk/devices/dialogs/operation_dialog.h"

#include <QRadioButton>

namespace unitdesk {

/// Asks which drive of a changer is to serve a medium. For a changer with one drive it answers without opening.
class CDriveChoiceDlg : public COperationDlg {
public:
    explicit CDriveChoiceDlg(CDeviceNode* changer);

    /// `kNoDevice` leaves the choice to the tape server.
    std::uint8_t Drive() const { return drive_; }

private:
    ui::Outcome OnInitDialog() override;
    ui::Outcome OnOK() override;
    void UpdateControls() override;
    ui::Outcome TakeCurrentDrive();

    NodeHandle changer_;
    std::uint8_t drive_ = kNoDevice;
    QRadioButton* anyDrive_ = ui::Control<QRadioButton>(1022, "&Any drive that is free");
    QRadioButton* thisDrive_ = ui::Control<QRadioButton>(1024, "&This drive:");
    CDevicePickCombo* drives_ = ui::Control<CDevicePickCombo>(1027);
};

/// Runs the dialog. Empty when it was cancelled, and the caller's dialog is to stay open. If it cannot be run, the
/// operator is told and the answer is any drive.
std::optional<std::uint8_t> ChooseDrive(CDeviceNode* changer);

} // namespace unitdesk
