/*
 * Lists the drives of a changer and turns the operator's choice into a device number.
 * Initialisation refuses, answers at once for a single drive, or leaves the dialog open with any
 * drive preset. The result stays `kNoDevice` until TakeCurrentDrive replaces it, and ChooseDrive
 * wraps it for callers.
 */
#include "unitdesk/devices/dialogs/drive_choice_dialog.h"

#include "platform/base/text.h"

namespace unitdesk {
namespace {

constexpr int kTemplate = 189;
constexpr std::uint32_t kHelpContext = 300;

} // namespace

using ui::Outcome;

CDriveChoiceDlg::CDriveChoiceDlg(CDeviceNode* changer)
    : COperationDlg(kTemplate, "Choose a Drive", kHelpContext, changer), changer_(changer)
{
    using namespace ui;
    SetContent(Column{Note{"Which of the changer's drives is to take the medium?"}, anyDrive_, thisDrive_, drives_});
    for (QRadioButton* choice : {anyDrive_, thisDrive_})
        OnClick(choice, [this] { UpdateControls(); });
}

Outcome CDriveChoiceDlg::OnInitDialog()
{
    if (!changer_)
        return Refuse(Text::NoChangerChosen);
    for (const CDeviceNode* drive : changer_->Document()->DrivesOfChanger(changer_->Changer().DeviceNumber))
        drives_->AddNode(base::ToQString(GetRecordName(drive->Record())), drive);
    if (drives_->count() == 0)
        return Refuse(Text::ChangerHasNoDrive);
    anyDrive_->setChecked(true);
    // The combo box selects its first item when that is added, so the only drive is already
    // current here.
    return drives_->count() == 1 ? TakeCurrentDrive() : Outcome::Stay;
}

Outcome CDriveChoiceDlg::OnOK()
{
    return thisDrive_->isChecked() ? TakeCurrentDrive() : Outcome::Ok;
}

void CDriveChoiceDlg::UpdateControls()
{
    drives_->setEnabled(thisDrive_->isChecked());
}

Outcome CDriveChoiceDlg::TakeCurrentDrive()
{
    // If the drive has been freed meanwhile, the number stays `kNoDevice`, and Ok then means any
    // drive.
    if (const CDeviceNode* drive = drives_->GetItemNode(drives_->currentIndex()))
        drive_ = drive->Drive().DeviceNumber;
    return Outcome::Ok;
}

std::optional<std::uint8_t> ChooseDrive(CDeviceNode* changer)
{
    try {
        CDriveChoiceDlg dialog(changer);
        // An empty optional is a cancelled dialog, whereas a filled one may still hold
        // `kNoDevice`.
        return dialog.RunResDialog() == Outcome::Ok ? std::optional(dialog.Drive()) : std::nullopt;
    } catch (const std::exception&) {
        ResMessageBox(Text::DialogFailed);
        return kNoDevice;
    }
}

} // namespace unitdesk
