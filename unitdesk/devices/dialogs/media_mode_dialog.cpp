/*
 * Lets the user choose how much of a medium is erased, and sends that choice from the function
 * that OnOK gives to Finish, once the destination is known.
 */
#include "unitdesk/devices/dialogs/media_mode_dialog.h"

namespace unitdesk {

using tape::MediumMode;

CMediaModeDlg::CMediaModeDlg(CDeviceNode* node, DialogTemplate dialog, bool sends)
    : CMediumWriteDlg(dialog, node, sends)
{
    using namespace ui;
    SetFields(Column{Group{"Erase", Column{header_, headerAndSerial_, wholeTape_}},
                     Note{"The backups on an erased medium can no longer be restored."}});
}

MediumMode CMediaModeDlg::Mode() const
{
    // WholeTape is what remains when neither of the other buttons is checked.
    return header_->isChecked()            ? MediumMode::Header
           : headerAndSerial_->isChecked() ? MediumMode::HeaderAndSerial
                                           : MediumMode::WholeTape;
}

ui::Outcome CMediaModeDlg::InitFor(const CMediaRecord&)
{
    // Makes Header the answer of Mode until another button is chosen.
    header_->setChecked(true);
    return ui::Outcome::Stay;
}

ui::Outcome CMediaModeDlg::OnOK()
{
    return Finish([this](const Destination& to) {
        // Outside a changer the drive number is enough; in a changer the request is a list of
        // slots, here with a single entry.
        if (!to.IsInChanger())
            return Send(TapeRequestCode::Erase,
                        tape::DriveValueRequestBlock{to.drive, static_cast<std::uint32_t>(Mode())}.Encode());
        const tape::SlotListRequestBlock<tape::SlotModeEntry> block{to.changer, to.drive, {{to.slot, Mode()}}};
        return Send(TapeRequestCode::EraseSlots, block.Encode());
    });
}

} // namespace unitdesk
