#pragma once

// The dialogs that move or retension the selected medium.

#include "unitdesk/devices/dialogs/operation_dialog.h"
#include "unitdesk/devices/operation_dialogs.h"

namespace unitdesk {

/// Shows the medium that the command is for.
class CMediaOperationDlg : public COperationDlg {
protected:
    CMediaOperationDlg(DialogTemplate dialog, const QString& caption, std::uint32_t helpContext, CDeviceNode* medium,
                       unsigned drawOptions = kListSerial);

    ui::Outcome OnInitDialog() final;
    /// Fills the dialog's own controls, or refuses.
    virtual ui::Outcome InitFor(const CMediaRecord& medium) = 0;

    NodeHandle medium_;
    CDevicePickList* mediumList_;
};

/// Exports a changer's medium, or loads it into one of the changer's drives.
class CMediaInSlotDlg : public CMediaOperationDlg {
public:
    /// `dialog` is `MediaExport` or `MediaLoad`.
    CMediaInSlotDlg(CDeviceNode* medium, DialogTemplate dialog);

private:
    ui::Outcome InitFor(const CMediaRecord& medium) override;
    ui::Outcome OnOK() override;

    bool loads_;
    NodeHandle changer_;
};

/// Ejects or retensions a medium that is in a drive.
class CMediaInDriveDlg : public CMediaOperationDlg {
public:
    /// `dialog` is `MediaEject` or `MediaRetension`.
    CMediaInDriveDlg(CDeviceNode* medium, DialogTemplate dialog);

private:
    ui::Outcome InitFor(const CMediaRecord& medium) override;
    ui::Outcome OnOK() override;

    bool ejects_;
};

} // namespace unitdesk
