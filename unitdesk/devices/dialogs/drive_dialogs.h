#pragma once

// The dialogs of the commands for a drive, but for formatting and erasing.

#include "platform/ui/fields.h"
#include "unitdesk/devices/dialogs/operation_dialog.h"
#include "unitdesk/devices/operation_dialogs.h"

namespace unitdesk {

/// Shows the drive that the command is for.
class CDriveOperationDlg : public COperationDlg {
protected:
    CDriveOperationDlg(DialogTemplate dialog, const QString& caption, std::uint32_t helpContext, CDeviceNode* drive);

    ui::Outcome OnInitDialog() final;
    /// Fills the dialog's own controls, or refuses.
    virtual ui::Outcome InitFor(const CDriveRecord& drive) = 0;

    NodeHandle drive_;
    CDevicePickList* driveList_ = ui::Control<CDevicePickList>(6177);
};

/// Turns compression off when it is on, and on when it is off.
class CDriveClassDlg : public CDriveOperationDlg {
public:
    explicit CDriveClassDlg(CDeviceNode* drive);

private:
    ui::Outcome InitFor(const CDriveRecord& drive) override;
    ui::Outcome OnOK() override;

    std::uint32_t value_ = tape::kCompressionOn;
    ui::ValueField* state_ = ui::Control<ui::ValueField>(6032);
    QLabel* explanation_ = ui::Control<QLabel>(6181);
};

/// Ejects or retensions the medium in the drive.
class CDriveMediumDlg : public CDriveOperationDlg {
public:
    /// `dialog` is `DriveEject` or `DriveRetension`.
    CDriveMediumDlg(CDeviceNode* drive, DialogTemplate dialog);

private:
    ui::Outcome InitFor(const CDriveRecord& drive) override;
    ui::Outcome OnOK() override;

    bool ejects_;
    CDevicePickList* mediumList_ = ui::Control<CDevicePickList>(6179, kListSerial);
};

/// Cleans a changer's drive with one of the changer's cleaning tapes.
class CDriveSlotDlg : public CDriveOperationDlg {
public:
    explicit CDriveSlotDlg(CDeviceNode* drive);

private:
    ui::Outcome InitFor(const CDriveRecord& drive) override;
    ui::Outcome OnOK() override;

    NodeHandle changer_;
    CDevicePickList* tapes_ = ui::Control<CDevicePickList>(6174, kListSlot, PickMode::Single);
};

} // namespace unitdesk
