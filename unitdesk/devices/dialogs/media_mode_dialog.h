/*
 * Declares the erase dialog, whose three radio buttons hold the choice that Mode reads and OnOK
 * sends.
 */
#pragma once

#include "unitdesk/devices/dialogs/medium_write_dialog.h"

#include <QRadioButton>

namespace unitdesk {

/// Erases a medium in one of three ways.
class CMediaModeDlg : public CMediumWriteDlg {
public:
    enum Control { kHeader = 1012, kHeaderAndSerial = 1013, kWholeTape = 1015 };

    /// `dialog` is `DriveErase` or `MediaErase`.
    CMediaModeDlg(CDeviceNode* node, DialogTemplate dialog, bool sends = true);

    tape::MediumMode Mode() const;

private:
    ui::Outcome InitFor(const CMediaRecord& medium) override;
    ui::Outcome OnOK() override;

    // The buttons are made by these initialisers before the constructor's body runs, which matters
    // because SetFields lays them out there.
    QRadioButton* header_ = ui::Control<QRadioButton>(kHeader, "H&eader only (quick; keeps the serial number)");
    QRadioButton* headerAndSerial_ = ui::Control<QRadioButton>(kHeaderAndSerial, "Header and &serial number (quick)");
    QRadioButton* wholeTape_ = ui::Control<QRadioButton>(kWholeTape, "&Whole tape (slow; nothing can be recovered)");
};

} // namespace unitdesk
