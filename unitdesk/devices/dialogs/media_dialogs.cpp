/*
 * Runs the dialogs that load, export, eject or retension one medium. OnInitDialog refuses a
 * missing medium, lists it and then lets the derived class's InitFor check whether the operation
 * can start. OnOK checks again before it sends, because the medium can have moved or gone while
 * the dialog was open. The template given to the constructor selects both the texts, through
 * ActionOf, and the request.
 */
#include "unitdesk/devices/dialogs/media_dialogs.h"

#include "unitdesk/devices/dialogs/drive_choice_dialog.h"
#include "unitdesk/devices/dialogs/medium_actions.h"
#include "unitdesk/devices/records/lookups.h"

namespace unitdesk {
namespace {

constexpr int kMediumList = 6165;

constexpr MediumAction kExportAction{
    "Export Medium", "The changer moves the medium to its import/export port, where you can take it out.", 90};
constexpr MediumAction kLoadAction{"Load Medium", "The changer moves the medium from its slot into a drive.", 110};

// A template without a case gets the retension texts, just as CMediaInDriveDlg retensions unless
// its template is MediaEject.
const MediumAction& ActionOf(DialogTemplate dialog)
{
    switch (dialog) {
    case DialogTemplate::MediaExport: return kExportAction;
    case DialogTemplate::MediaLoad: return kLoadAction;
    case DialogTemplate::MediaEject: return kEjectAction;
    default: return kRetensionAction;
    }
}

} // namespace

using ui::Outcome;

CMediaOperationDlg::CMediaOperationDlg(DialogTemplate dialog, const QString& caption, std::uint32_t helpContext,
                                       CDeviceNode* medium, unsigned drawOptions)
    : COperationDlg(dialog, caption, helpContext, medium),
      medium_(medium),
      mediumList_(ui::Control<CDevicePickList>(kMediumList, drawOptions))
{
}

Outcome CMediaOperationDlg::OnInitDialog()
{
    if (!medium_)
        return Refuse(Text::NoMediumChosen);
    mediumList_->AddNode(*medium_.Get());
    // Runs last, when the medium is known to be there, and its answer decides whether the dialog
    // stays open.
    return InitFor(medium_->Media());
}

CMediaInSlotDlg::CMediaInSlotDlg(CDeviceNode* medium, DialogTemplate dialog)
    : CMediaOperationDlg(dialog, ActionOf(dialog).caption, ActionOf(dialog).helpContext, medium),
      loads_(dialog == DialogTemplate::MediaLoad)
{
    SetContent(ui::Column{"Medium:", mediumList_, ui::Note{ActionOf(dialog).explanation}});
}

Outcome CMediaInSlotDlg::InitFor(const CMediaRecord& medium)
{
    // Kept for OnOK, which sends the request to this changer and tests the handle again first.
    changer_ = FindChangerOfMedia(medium);
    if (medium.Slot == kNoSlot || !changer_)
        return Refuse(Text::MediumHasNoSlot);
    return loads_ && medium.IsInDrive() ? Refuse(Text::MediumAlreadyLoaded) : Outcome::Stay;
}

Outcome CMediaInSlotDlg::OnOK()
{
    // An export needs no drive: kNoDevice fills that field and still counts as a value. Only a
    // load asks, and no answer leaves the dialog open. If the medium is gone the question is
    // skipped and the next test refuses.
    const std::optional<std::uint8_t> drive = loads_ && medium_ ? ChooseDrive(changer_.Get()) : kNoDevice;
    if (!drive)
        return Outcome::Stay;
    // Must follow ChooseDrive, since the medium can have gone or been loaded while the user was
    // choosing.
    if (!medium_ || !changer_ || (loads_ && medium_->Media().IsInDrive()))
        return Refuse(Text::MediumGone);
    const tape::SlotRequestBlock block{changer_->Changer().DeviceNumber, *drive, medium_->Media().Slot};
    return SendUnlessBusy({changer_.Get()}, loads_ ? TapeRequestCode::Load : TapeRequestCode::Export, block.Encode());
}

CMediaInDriveDlg::CMediaInDriveDlg(CDeviceNode* medium, DialogTemplate dialog)
    : CMediaOperationDlg(dialog, ActionOf(dialog).caption, ActionOf(dialog).helpContext, medium),
      ejects_(dialog == DialogTemplate::MediaEject)
{
    SetContent(ui::Column{"Medium:", mediumList_, ui::Note{ActionOf(dialog).explanation}});
}

Outcome CMediaInDriveDlg::InitFor(const CMediaRecord& medium)
{
    return FindDriveOfMedia(medium) ? Outcome::Stay : Refuse(Text::MediumGone);
}

Outcome CMediaInDriveDlg::OnOK()
{
    // Looked up afresh, not kept from InitFor, so a medium that has left its drive since then is
    // refused.
    const CDeviceNode* drive = medium_ ? FindDriveOfMedia(medium_->Media()) : nullptr;
    if (!drive)
        return Refuse(Text::MediumGone);
    const CMediaRecord& medium = medium_->Media();
    // Retensioning concerns the drive alone, so neither the holder nor a changer number is needed.
    if (!ejects_)
        return SendUnlessBusy({drive}, TapeRequestCode::Retension,
                              tape::DriveRequestBlock{medium.DriveNumber}.Encode());

    const CDeviceNode* holder = FindHolderOfMedia(medium);
    if (!holder)
        return Outcome::Cancel;
    // SendEject is not handed the devices, so the busy test that SendUnlessBusy makes for a
    // retension has to be made here, for holder and drive.
    if (IsBusy(holder) || IsBusy(drive))
        return Refuse(Text::DeviceBusy);
    return SendEject({medium.ChangerNumber, medium.DriveNumber});
}

} // namespace unitdesk
