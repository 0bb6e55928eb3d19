/*
 * Runs the dialogs that switch compression, eject or retension a medium, and clean a drive. The
 * base class checks the drive, shows it and passes its record to InitFor, where each dialog fills
 * its own controls or refuses. OnOK then looks at the handles again, because nodes can be freed
 * while the dialog is open, and sends one request block to the tape server.
 */
#include "unitdesk/devices/dialogs/drive_dialogs.h"

#include "unitdesk/devices/dialogs/medium_actions.h"
#include "unitdesk/devices/records/lookups.h"
#include "unitdesk/devices/records/texts.h"

namespace unitdesk {
namespace {

constexpr std::uint32_t kCleanHelp = 140;
constexpr std::uint32_t kCompressionHelp = 150;

const MediumAction& ActionOf(DialogTemplate dialog)
{
    // Any template other than `DriveEject` gets the retension action, so a new template needs its
    // own case here.
    return dialog == DialogTemplate::DriveEject ? kEjectAction : kRetensionAction;
}

} // namespace

using ui::Outcome;

CDriveOperationDlg::CDriveOperationDlg(DialogTemplate dialog, const QString& caption, std::uint32_t helpContext,
                                       CDeviceNode* drive)
    : COperationDlg(dialog, caption, helpContext, drive), drive_(drive)
{
}

Outcome CDriveOperationDlg::OnInitDialog()
{
    if (!drive_)
        return Refuse(Text::NoDriveChosen);
    driveList_->AddNode(*drive_.Get());
    return InitFor(drive_->Drive());
}

CDriveClassDlg::CDriveClassDlg(CDeviceNode* drive)
    : CDriveOperationDlg(DialogTemplate::DriveCompression, "Compression", kCompressionHelp, drive)
{
    using namespace ui;
    SetContent(Column{"Drive:", driveList_, Form{"Compression is now:", state_}, Note{explanation_}});
}

Outcome CDriveClassDlg::InitFor(const CDriveRecord& drive)
{
    // The value to send is the opposite of the reported state. Whatever is not `On` counts as off,
    // and so leads to turning compression on.
    const bool on = drive.DeviceClass == tape::Compression::On;
    value_ = on ? tape::kCompressionOff : tape::kCompressionOn;
    state_->setText(FormatDeviceClass(drive));
    explanation_->setText(LoadResString(on ? Text::TurnCompressionOff : Text::TurnCompressionOn));
    return Outcome::Stay;
}

Outcome CDriveClassDlg::OnOK()
{
    if (!drive_)
        return Outcome::Cancel;
    // Sends the value chosen in InitFor, so the request matches the explanation that the operator
    // has read.
    return SendUnlessBusy({drive_.Get()}, TapeRequestCode::SetCompression,
                          tape::DriveValueRequestBlock{drive_->Drive().DeviceNumber, value_}.Encode());
}

CDriveMediumDlg::CDriveMediumDlg(CDeviceNode* drive, DialogTemplate dialog)
    : CDriveOperationDlg(dialog, ActionOf(dialog).caption, ActionOf(dialog).helpContext, drive),
      ejects_(dialog == DialogTemplate::DriveEject)
{
    using namespace ui;
    SetContent(Column{"Drive:", driveList_, "Medium:", mediumList_, Note{ActionOf(dialog).explanation}});
}

Outcome CDriveMediumDlg::InitFor(const CDriveRecord& drive)
{
    const CDeviceNode* medium = FindMediaOfDrive(drive);
    if (!medium)
        return Refuse(Text::DriveHasNoMedium);
    mediumList_->AddNode(*medium);
    return Outcome::Stay;
}

Outcome CDriveMediumDlg::OnOK()
{
    // InitFor adds exactly one medium, so row 0 is the one shown. It answers null once that medium
    // has been freed.
    const CDeviceNode* medium = mediumList_->GetItemNode(0);
    if (ejects_)
        return SendToDrive(drive_, medium, [this](const Destination& from) { return SendEject(from, ui::Box::Ok); });
    // The drive is asked again for its medium. Comparing it with the one shown keeps a medium
    // loaded in the meantime from being retensioned in its place.
    if (!drive_ || !medium || FindMediaOfDrive(drive_->Drive()) != medium)
        return Refuse(Text::MediumGone);
    // The changer takes no part in retensioning, so it may be busy.
    return SendUnlessBusy({drive_.Get()}, TapeRequestCode::Retension,
                          tape::DriveRequestBlock{drive_->Drive().DeviceNumber}.Encode());
}

CDriveSlotDlg::CDriveSlotDlg(CDeviceNode* drive)
    : CDriveOperationDlg(DialogTemplate::DriveClean, "Clean Drive", kCleanHelp, drive)
{
    using namespace ui;
    SetContent(Column{"Drive:", driveList_, "&Cleaning tape:", Grow{tapes_}});
}

Outcome CDriveSlotDlg::InitFor(const CDriveRecord& drive)
{
    // Kept as a handle, since OnOK needs the changer again for the request.
    changer_ = FindChangerOfDrive(drive);
    if (!changer_)
        return Refuse(Text::DriveHasNoChanger);
    for (const CDeviceNode* medium : CleaningTapesOf(*changer_.Get()))
        tapes_->AddNode(*medium);
    if (tapes_->count() == 0)
        return Refuse(Text::NoCleaningTape);
    // Preselects a tape so that OK works without a further click.
    tapes_->SelectItem(0);
    return Outcome::Stay;
}

Outcome CDriveSlotDlg::OnOK()
{
    if (!tapes_->HasCurrentItem())
        return Reject(Text::NoCleaningTapeChosen, tapes_);
    // A row stays selected after its tape has been freed, so the test for a current item does not
    // make this one needless.
    const CDeviceNode* medium = tapes_->GetCurrentNode();
    if (!medium || !drive_ || !changer_)
        return Refuse(Text::MediumGone);
    // The slot is read from the medium's record now and not when the list was filled, so the
    // request carries the slot on record at the time of OK.
    const tape::SlotRequestBlock block{changer_->Changer().DeviceNumber, drive_->Drive().DeviceNumber,
                                       medium->Media().Slot};
    // Cleaning involves the changer as well as the drive, so both are named here, unlike in
    // retensioning.
    return SendUnlessBusy({changer_.Get(), drive_.Get()}, TapeRequestCode::CleanDrive, block.Encode());
}

} // namespace unitdesk
