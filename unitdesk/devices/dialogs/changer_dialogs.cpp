#include "unitdesk/devices/dialogs/changer_dialogs.h"

#include "unitdesk/devices/dialogs/drive_choice_dialog.h"
#include "unitdesk/shell/support/exchange.h"

namespace unitdesk {
namespace {

using enum DialogTemplate;

struct Heading {
    DialogTemplate dialog;
    const char* caption;
    std::uint32_t helpContext;
};

const Heading& HeadingOf(DialogTemplate dialog)
{
    static const std::vector<Heading> headings = {
        {ChangerImport, "Import Medium", 240},
        {ChangerExport, "Export Medium", 230},
        {ChangerLoad, "Load Medium", 250},
        {ChangerUnload, "Unload Medium", 270},
        {ChangerMount, "Mount Slots", 260},
        {ChangerDismount, "Dismount Slots", 220},
        {ChangerClean, "Clean Drive", 210},
        {ChangerFormat, "Format Media", 280},
        {ChangerAssign, "Assign Media to Pools", 360},
        {ChangerErase, "Erase Media", 290},
    };
    return headings.at(std::ranges::find(headings, dialog, &Heading::dialog) - headings.begin());
}

} // namespace

using ui::Outcome;

CChangerOperationDlg::CChangerOperationDlg(DialogTemplate dialog, CDeviceNode* changer)
    : COperationDlg(dialog, HeadingOf(dialog).caption, HeadingOf(dialog).helpContext, changer),
      template_(dialog),
      changer_(changer),
      number_(changer ? changer->Changer().DeviceNumber : kNoDevice)
{
}

void CChangerOperationDlg::SetFields(const ui::LayoutItem& fields)
{
    SetContent(ui::Column{"Changer:", changerList_, ui::Grow{fields}});
}

Outcome CChangerOperationDlg::OnInitDialog()
{
    if (!changer_)
        return Refuse(Text::NoChangerChosen);
    changerList_->AddNode(*changer_.Get());
    return InitFor(*changer_.Get());
}

Outcome CChangerOperationDlg::SendToChanger(TapeRequestCode code, base::ByteView block,
                                            std::optional<ReplyMessage> replyMessage)
{
    return changer_ ? SendUnlessBusy({changer_.Get()}, code, block, replyMessage) : Outcome::Cancel;
}

CChangerFreeSlotDlg::CChangerFreeSlotDlg(CDeviceNode* changer) : CChangerOperationDlg(ChangerImport, changer)
{
    using namespace ui;
    SetFields(Column{Note{"Put the medium into the changer's import/export port, and choose a free slot for it."},
                     Form{"&Slot:", slot_}, cleaningTape_});
}

Outcome CChangerFreeSlotDlg::InitFor(const CDeviceNode& changer)
{
    slot_->Fill(&changer);
    return slot_->count() > 0 ? Outcome::Stay : Refuse(Text::NoFreeSlot);
}

Outcome CChangerFreeSlotDlg::OnOK()
{
    if (slot_->Slot() == kNoSlot)
        return Reject(Text::NoSlotChosen, slot_);
    return SendToChanger(cleaningTape_->isChecked() ? TapeRequestCode::ImportCleaningTape : TapeRequestCode::Import,
                         tape::SlotRequestBlock{number_, kNoDevice, slot_->Slot()}.Encode());
}

CChangerMediumDlg::CChangerMediumDlg(CDeviceNode* changer, DialogTemplate dialog)
    : CChangerOperationDlg(dialog, changer)
{
    const char* label = dialog == ChangerExport ? "&Medium to move to the import/export port:"
                        : dialog == ChangerLoad ? "&Medium to load into a drive:"
                                                : "&Medium to return to its slot:";
    SetFields(ui::Column{label, ui::Grow{media_}});
}

bool CChangerMediumDlg::Suits(const CDeviceNode* medium) const
{
    return medium && (template_ == ChangerExport || medium->Media().IsInDrive() == (template_ == ChangerUnload));
}

Outcome CChangerMediumDlg::InitFor(const CDeviceNode& changer)
{
    const std::vector<CDeviceNode*> media = changer.Document()->MediaOfChanger(number_);
    if (media.empty())
        return Refuse(Text::ChangerIsEmpty);
    for (const CDeviceNode* medium : media) {
        if (Suits(medium))
            media_->AddNode(*medium);
    }
    if (media_->count() == 0)
        return Refuse(template_ == ChangerLoad ? Text::AllMediaInDrives : Text::NoMediumInDrives);
    media_->SelectItem(0);
    return Outcome::Stay;
}

Outcome CChangerMediumDlg::OnOK()
{
    if (!media_->HasCurrentItem())
        return Reject(Text::NoMediumChosen, media_);
    const NodeHandle medium = media_->GetCurrentNode();
    std::optional<std::uint8_t> drive = kNoDevice;
    if (template_ == ChangerLoad && Suits(medium.Get()) && !(drive = ChooseDrive(changer_.Get())))
        return Outcome::Stay;
    if (!Suits(medium.Get()))
        return Refuse(Text::MediumGone);
    const CMediaRecord& record = medium->Media();
    if (template_ == ChangerUnload)
        return SendToChanger(TapeRequestCode::Unload,
                             tape::SlotRequestBlock{number_, record.DriveNumber, kNoSlot}.Encode());
    return SendToChanger(template_ == ChangerLoad ? TapeRequestCode::Load : TapeRequestCode::Export,
                         tape::SlotRequestBlock{number_, *drive, record.Slot}.Encode());
}

CSlotRangeDlg::CSlotRangeDlg(CDeviceNode* changer, DialogTemplate dialog) : CChangerOperationDlg(dialog, changer)
{
    using namespace ui;
    SetFields(Column{Note{dialog == ChangerMount
                              ? "The tape server may use the media in these slots again."
                              : "The tape server leaves the media in these slots alone until they are mounted again."},
                     Form{"&First slot:", first_, "&Last slot:", last_}});
    for (IntegerField* field : {first_, last_}) {
        OnEdit(field, [field] {
            if (field->Value() != 0)
                return;
            // Selected, so that the next digit replaces it.
            field->SetValue(1);
            field->selectAll();
        });
    }
}

Outcome CSlotRangeDlg::InitFor(const CDeviceNode& changer)
{
    std::uint32_t first = 1;
    std::uint32_t last = changer.Changer().SlotCount;
    // No range runs from 1 to 0.
    if (last == 0)
        return Refuse(Text::ChangerHasNoSlots);
    first_->SetRange(first, last);
    last_->SetRange(first, last);
    DdxLongControl(Exchange::Load, *first_, first);
    DdxLongControl(Exchange::Load, *last_, last);
    return Outcome::Stay;
}

Outcome CSlotRangeDlg::OnOK()
{
    if (!first_->Validate() || !last_->Validate())
        return Outcome::Stay;
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    DdxLongControl(Exchange::Save, *first_, first);
    DdxLongControl(Exchange::Save, *last_, last);
    if (first > last)
        return Reject(Text::RangeBackwards, first_);
    return SendToChanger(template_ == ChangerMount ? TapeRequestCode::MountSlots : TapeRequestCode::DismountSlots,
                         tape::SlotRangeRequestBlock{number_, kNoDevice, first - 1, last - 1}.Encode());
}

CChangerDriveSlotDlg::CChangerDriveSlotDlg(CDeviceNode* changer) : CChangerOperationDlg(ChangerClean, changer)
{
    using namespace ui;
    SetFields(Row{Column{"&Drive to clean:", drives_}, Column{"&Cleaning tape:", tapes_}});
}

Outcome CChangerDriveSlotDlg::InitFor(const CDeviceNode& changer)
{
    for (const CDeviceNode* drive : changer.Document()->DrivesOfChanger(number_))
        drives_->AddNode(*drive);
    if (drives_->count() == 0)
        return Refuse(Text::ChangerHasNoDrive);
    for (const CDeviceNode* medium : CleaningTapesOf(changer))
        tapes_->AddNode(*medium);
    if (tapes_->count() == 0)
        return Refuse(Text::NoCleaningTape);
    drives_->SelectItem(0);
    tapes_->SelectItem(0);
    return Outcome::Stay;
}

Outcome CChangerDriveSlotDlg::OnOK()
{
    const CDeviceNode* drive = drives_->GetCurrentNode();
    if (!drive)
        return Reject(Text::NoDriveChosen, drives_);
    if (!tapes_->HasCurrentItem())
        return Reject(Text::NoCleaningTapeChosen, tapes_);
    const CDeviceNode* medium = tapes_->GetCurrentNode();
    if (!medium)
        return Refuse(Text::MediumGone);
    return SendToChanger(TapeRequestCode::CleanDrive,
                         tape::SlotRequestBlock{number_, drive->Drive().DeviceNumber, medium->Media().Slot}.Encode());
}

} // namespace unitdesk
