#include "unitdesk/devices/dialogs/changer_slot_dialog.h"

namespace unitdesk {
namespace {

constexpr int kTemplate = 6085;
constexpr std::uint32_t kHelpContext = 100;

} // namespace

using ui::Outcome;

CChangerSlotDlg::CChangerSlotDlg(CTSDoc& document) : COperationDlg(kTemplate, "Import Medium", kHelpContext, &document)
{
    using namespace ui;
    SetLayout(this, Column{
                        Note{"Put the medium into the changer's import/export port, then choose where it is to go."},
                        "&Changer:",
                        Grow{changers_},
                        Form{"Free &slot:", slots_},
                        Buttons{},
                    });
    changers_->OnSelectionChange([this] { UpdateControls(); });
    OnChoice(slots_, [this] { UpdateControls(); });
}

Outcome CChangerSlotDlg::OnInitDialog()
{
    if (!Document())
        return Outcome::Cancel;
    for (const CDeviceNode* changer : Document()->Nodes(kChangerKind))
        changers_->AddNode(*changer);
    if (changers_->count() == 0)
        return Refuse(Text::ServerHasNoChanger);
    changers_->SelectItem(0);
    return Outcome::Stay;
}

void CChangerSlotDlg::UpdateControls()
{
    if (std::exchange(filledFor_, changers_->CurrentIndex()) != changers_->CurrentIndex())
        slots_->Fill(changers_->GetCurrentNode());
    EnableOk(slots_->Slot() != kNoSlot);
}

Outcome CChangerSlotDlg::OnOK()
{
    if (!Document())
        return Outcome::Cancel;
    const CDeviceNode* changer = changers_->GetCurrentNode();
    if (!changer)
        return Reject(Text::NoChangerChosen, changers_);
    if (slots_->Slot() == kNoSlot)
        return Reject(Text::NoSlotChosen, slots_);
    return SendUnlessBusy({changer}, TapeRequestCode::Import,
                          tape::SlotRequestBlock{changer->Changer().DeviceNumber, kNoDevice, slots_->Slot()}.Encode());
}

} // namespace unitdesk
