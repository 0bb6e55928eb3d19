#include "unitdesk/devices/dialogs/slot_list_dialogs.h"

#include "platform/base/text.h"
#include "unitdesk/devices/dialogs/drive_choice_dialog.h"
#include "unitdesk/devices/dialogs/labelling.h"
#include "unitdesk/devices/dialogs/media_mode_dialog.h"
#include "unitdesk/devices/records/texts.h"

namespace unitdesk {
namespace {

using enum DialogTemplate;

constexpr unsigned kFormatLines = kListSlot | kListPending | kListSerial;
constexpr unsigned kAssignLines = kListSlot | kListPendingSerial | kListSerial;

void AddMedium(CDevicePickList& list, const CDeviceNode& medium)
{
    list.AddNode(FormatMediaSlot(medium.Media()), &medium);
}

/// Stands in the erase dialog for several media at once.
std::unique_ptr<CDeviceNode> MakeSeveralMedia(const CDeviceNode& oneOfThem)
{
    auto record = std::make_unique<CMediaRecord>();
    record->SetRecordName(base::ToBytes(LoadResString(Text::SeveralMedia)));
    record->SetMediaName(record->Name);
    record->Document = oneOfThem.Document();
    return std::make_unique<CDeviceNode>(kMediaKind, oneOfThem.Kind(), std::move(record));
}

} // namespace

using ui::Outcome;

CSlotListDlg::CSlotListDlg(DialogTemplate dialog, CDeviceNode* changer, PickMode available, Control chosenId,
                           unsigned chosenOptions, Text explanation)
    : CChangerOperationDlg(dialog, changer),
      available_(ui::Control<CDevicePickList>(kAvailable, kListSlot | kListSerial, available)),
      chosen_(ui::Control<CDevicePickList>(chosenId, chosenOptions, PickMode::Single))
{
    using namespace ui;
    auto* explain = ui::Control<QPushButton>(kExplain, "&Explain...");
    SetFields(Row{Column{"&Media in the changer:", available_}, Column{Stretch{}, add_, remove_, Stretch{}, explain},
                  Column{"&Chosen media:", chosen_}});
    OnClick(add_, [this] { Add(); });
    OnClick(remove_, [this] { Remove(); });
    OnClick(explain, [explanation] { ResMessageBox(explanation); });
    available_->OnDoubleClick([this] { Add(); });
    chosen_->OnDoubleClick([this] { Remove(); });
    for (const auto& [list, other] : {std::pair(available_, chosen_), std::pair(chosen_, available_)}) {
        // Only one of the lists has a selection, so that it is plain which button acts on what.
        list->OnSelectionChange([this, list, other] {
            if (!list->selectedItems().isEmpty())
                other->SelectItem(-1);
            UpdateControls();
        });
    }
}

Outcome CSlotListDlg::InitFor(const CDeviceNode& changer)
{
    unsigned obstacles = kNoObstacle;
    for (const CDeviceNode* medium : changer.Document()->MediaOfChanger(number_)) {
        if (const Obstacle obstacle = ObstacleOf(medium->Media()))
            obstacles |= obstacle;
        else
            AddMedium(*available_, *medium);
    }
    if (available_->count() == 0)
        return Refuse(WhyNoMediumIsLeft(obstacles));
    if (const auto notice = WhySomeAreLeftOut(obstacles))
        ResMessageBox(*notice, ui::Box::Information);
    available_->SelectItem(0);
    return Outcome::Stay;
}

void CSlotListDlg::UpdateControls()
{
    add_->setEnabled(!available_->selectedItems().isEmpty());
    remove_->setEnabled(chosen_->HasCurrentItem());
    EnableOk(chosen_->count() > 0);
}

void CSlotListDlg::Add()
{
    std::vector<NodeHandle> media;
    for (int index = 0; index < available_->count(); ++index) {
        if (available_->item(index)->isSelected())
            media.emplace_back(available_->GetItemNode(index));
    }
    if (std::ranges::count(media, NodeHandle()) > 0)
        return EndDialog(Refuse(Text::MediumGone));
    try {
        if (media.empty() || !Ask(media))
            return;
    } catch (const std::exception&) {
        ResMessageBox(Text::DialogFailed);
        return;
    }
    for (const NodeHandle& medium : media) {
        if (medium) {
            available_->RemoveItem(available_->FindNodeIndex(medium.Get()), false);
            AddMedium(*chosen_, *medium.Get());
        }
    }
    UpdateControls();
}

void CSlotListDlg::Remove()
{
    if (!chosen_->HasCurrentItem())
        return;
    if (const CDeviceNode* medium = chosen_->GetCurrentNode())
        AddMedium(*available_, *medium);
    chosen_->RemoveItem(-1, false);
    UpdateControls();
}

std::vector<const CMediaRecord*> CSlotListDlg::ChosenMedia() const
{
    std::vector<const CMediaRecord*> media;
    for (int index = 0; index < chosen_->count(); ++index) {
        const CDeviceNode* medium = chosen_->GetItemNode(index);
        media.push_back(medium ? &medium->Media() : nullptr);
    }
    return media;
}

Outcome CSlotListDlg::OnOK()
{
    if (!changer_)
        return Outcome::Cancel;
    const auto drive = ChooseDrive(changer_.Get());
    if (!drive)
        return Outcome::Stay;
    const std::vector<const CMediaRecord*> media = ChosenMedia();
    return std::ranges::count(media, nullptr) > 0 ? Refuse(Text::MediumGone) : SendList(*drive, media);
}

CNewMediaListDlg::CNewMediaListDlg(CDeviceNode* changer, DialogTemplate dialog)
    : CSlotListDlg(dialog, changer, PickMode::Single, kChosenMedia,
                   dialog == ChangerFormat ? kFormatLines : kAssignLines,
                   dialog == ChangerFormat ? Text::ExplainFormatList : Text::ExplainAssignList)
{
}

bool CNewMediaListDlg::IsSerialFree(const std::string& serial) const
{
    return std::ranges::none_of(ChosenMedia(),
                                [&](const CMediaRecord* medium) { return medium && medium->NewSerial == serial; });
}

bool CNewMediaListDlg::Ask(const std::vector<NodeHandle>& media)
{
    const NodeHandle& medium = media.front();
    std::unique_ptr<CPoolSerialDlg> dialog;
    if (template_ == ChangerFormat)
        dialog = std::make_unique<CNewMediaDlg>(medium.Get(), MediaFormat, lastExpiry_, this);
    else
        dialog = std::make_unique<CPoolNamedMediaDlg>(medium.Get(), this);
    if (dialog->RunResDialog() != Outcome::Ok || !medium)
        return false;

    const tape::NewMedium& entered = dialog->Entered();
    CMediaRecord& record = medium->Media();
    record.SetNewMediaName(entered.name);
    record.SetNewMediaPool(entered.pool);
    record.SetNewMediaSerial(entered.serial);
    record.NewFlags = entered.flags;
    record.NewExpiry = lastExpiry_ = entered.expiry;
    return true;
}

Outcome CNewMediaListDlg::SendList(std::uint8_t drive, const std::vector<const CMediaRecord*>& media)
{
    tape::SlotListRequestBlock<tape::TapeMediaEntry> block{number_, drive};
    for (const CMediaRecord* medium : media)
        block.entries.push_back(
            {medium->Slot, {medium->NewName, medium->NewSerial, medium->NewPool, medium->NewExpiry, medium->NewFlags}});
    return SendToChanger(TapeRequestCode::FormatSlots, block.Encode(),
                         template_ == ChangerAssign ? std::optional(ReplyMessage::AssignSlots) : std::nullopt);
}

CMediaModeListDlg::CMediaModeListDlg(CDeviceNode* changer)
    : CSlotListDlg(ChangerErase, changer, PickMode::Multiple, kChosenModes, kListSlot | kListMode,
                   Text::ExplainEraseList)
{
}

bool CMediaModeListDlg::Ask(const std::vector<NodeHandle>& media)
{
    const auto several = media.size() > 1 ? MakeSeveralMedia(*media.front().Get()) : nullptr;
    CMediaModeDlg dialog(several ? several.get() : media.front().Get(), MediaErase, false);
    if (dialog.RunResDialog() != Outcome::Ok)
        return false;
    for (const NodeHandle& medium : media) {
        if (medium)
            medium->Media().NewMode = static_cast<std::uint16_t>(dialog.Mode());
    }
    return true;
}

Outcome CMediaModeListDlg::SendList(std::uint8_t drive, const std::vector<const CMediaRecord*>& media)
{
    tape::SlotListRequestBlock<tape::SlotModeEntry> block{number_, drive};
    for (const CMediaRecord* medium : media)
        block.entries.push_back({medium->Slot, tape::MediumMode{medium->NewMode}});
    return SendToChanger(TapeRequestCode::EraseSlots, block.Encode());
}

} // namespace unitdesk
