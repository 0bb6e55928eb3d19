#pragma once

// The dialogs of the commands for a changer, but for those that work on a list of slots.

#include "platform/ui/fields.h"
#include "unitdesk/devices/dialogs/device_pick_list.h"
#include "unitdesk/devices/dialogs/free_slot_combo.h"
#include "unitdesk/devices/dialogs/operation_dialog.h"
#include "unitdesk/devices/operation_dialogs.h"

#include <QCheckBox>

namespace unitdesk {

/// Shows the changer that the command is for. Its template gives it caption and help.
class CChangerOperationDlg : public COperationDlg {
protected:
    CChangerOperationDlg(DialogTemplate dialog, CDeviceNode* changer);

    /// Shows the changer above the dialog's own controls.
    void SetFields(const ui::LayoutItem& fields);
    /// Fills the dialog's own controls, or refuses.
    virtual ui::Outcome InitFor(const CDeviceNode& changer) = 0;
    /// Refuses when the changer is busy.
    ui::Outcome SendToChanger(TapeRequestCode code, base::ByteView block,
                              std::optional<ReplyMessage> replyMessage = {});

    const DialogTemplate template_;
    NodeHandle changer_;
    std::uint8_t number_;

private:
    ui::Outcome OnInitDialog() final;

    CDevicePickList* changerList_ = ui::Control<CDevicePickList>(6171);
};

/// Imports a medium into a free slot.
class CChangerFreeSlotDlg : public CChangerOperationDlg {
public:
    enum Control { kCleaningTape = 1028, kSlot = 6172 };

    explicit CChangerFreeSlotDlg(CDeviceNode* changer);

private:
    ui::Outcome InitFor(const CDeviceNode& changer) override;
    ui::Outcome OnOK() override;

    CFreeSlotCombo* slot_ = ui::Control<CFreeSlotCombo>(kSlot);
    QCheckBox* cleaningTape_ = ui::Control<QCheckBox>(kCleaningTape, "The medium is a &cleaning tape");
};

/// Exports, loads or unloads one of the changer's media.
class CChangerMediumDlg : public CChangerOperationDlg {
public:
    enum Control { kMedia = 6053 };

    /// `dialog` is `ChangerExport`, `ChangerLoad` or `ChangerUnload`.
    CChangerMediumDlg(CDeviceNode* changer, DialogTemplate dialog);

private:
    ui::Outcome InitFor(const CDeviceNode& changer) override;
    ui::Outcome OnOK() override;
    bool Suits(const CDeviceNode* medium) const;

    CDevicePickList* media_ = ui::Control<CDevicePickList>(kMedia, kListSlot | kListSerial, PickMode::Single);
};

/// Mounts or dismounts a range of slots.
class CSlotRangeDlg : public CChangerOperationDlg {
public:
    enum Control { kLast = 6027, kFirst = 6175 };

    /// `dialog` is `ChangerMount` or `ChangerDismount`.
    CSlotRangeDlg(CDeviceNode* changer, DialogTemplate dialog);

private:
    ui::Outcome InitFor(const CDeviceNode& changer) override;
    ui::Outcome OnOK() override;

    ui::IntegerField* first_ = ui::Control<ui::IntegerField>(kFirst);
    ui::IntegerField* last_ = ui::Control<ui::IntegerField>(kLast);
};

/// Cleans one of the changer's drives with one of its cleaning tapes.
class CChangerDriveSlotDlg : public CChangerOperationDlg {
public:
    enum Control { kDrives = 6173, kTapes = 6174 };

    explicit CChangerDriveSlotDlg(CDeviceNode* changer);

private:
    ui::Outcome InitFor(const CDeviceNode& changer) override;
    ui::Outcome OnOK() override;

    CDevicePickList* drives_ = ui::Control<CDevicePickList>(kDrives, 0, PickMode::Single);
    CDevicePickList* tapes_ = ui::Control<CDevicePickList>(kTapes, kListSlot, PickMode::Single);
};

} // namespace unitdesk
