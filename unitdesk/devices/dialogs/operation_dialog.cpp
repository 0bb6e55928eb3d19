#include "unitdesk/devices/dialogs/operation_dialog.h"

#include "platform/ui/application.h"
#include "unitdesk/devices/dialogs/drive_choice_dialog.h"
#include "unitdesk/devices/records/lookups.h"
#include "unitdesk/shell/support/help.h"

namespace unitdesk {

using ui::Outcome;

bool IsBusy(const CDeviceNode* device)
{
    return device && (device->Address() == kChangerKind ? device->Changer().IsBusy() : device->Drive().IsBusy());
}

std::vector<CDeviceNode*> CleaningTapesOf(const CDeviceNode& changer)
{
    std::vector<CDeviceNode*> media = changer.Document()->MediaOfChanger(changer.Changer().DeviceNumber);
    std::erase_if(media, [](const CDeviceNode* medium) { return !IsMediaState40098(medium->Media()); });
    return media;
}

COperationDlg::COperationDlg(ui::Id templateId, const QString& caption, std::uint32_t helpContext, CTSDoc* document)
    : CUDDialog(templateId, caption),
      helpContext_(helpContext),
      document_(document),
      window_(document ? document->Window() : nullptr),
      serverName_(document ? document->ServerName() : "")
{
}

COperationDlg::COperationDlg(ui::Id templateId, const QString& caption, std::uint32_t helpContext,
                             const CDeviceNode* node)
    : COperationDlg(templateId, caption, helpContext, node ? node->Document() : nullptr)
{
}

void COperationDlg::setVisible(bool visible)
{
    if (visible && !isVisible())
        ui::CenterOverWindow(this, window_);
    CUDDialog::setVisible(visible);
}

void COperationDlg::SetContent(const ui::LayoutItem& content, ui::Id helpButton)
{
    using namespace ui;
    SetLayout(this, Column{Grow{content}, Buttons{OkButton(), CancelButton(), HelpButton(helpButton)}});
}

void COperationDlg::EnableOk(bool enable)
{
    ui::FindControl(this, ui::Answer::Ok)->setEnabled(enable);
}

CTSDoc* COperationDlg::Document() const
{
    return window_ && document_->ServerName() == serverName_ ? document_ : nullptr;
}

Outcome COperationDlg::Send(TapeRequestCode code, base::ByteView block, std::optional<ReplyMessage> replyMessage,
                            ui::Box noMemoryIcon)
{
    const CTSDoc* document = Document();
    if (!document)
        return Outcome::Cancel;
    const tapelink::ReplyBuffer buffer = AllocReplyBuffer();
    if (!buffer) {
        ResMessageBox(Text::NoMemoryForRequest, noMemoryIcon);
        return Outcome::Cancel;
    }
    ReportSendError(SendRequestQuietly(*document, code, block, replyMessage.value_or(ReplyMessageOf(code)), buffer));
    return Outcome::Ok;
}

Outcome COperationDlg::SendUnlessBusy(std::initializer_list<const CDeviceNode*> devices, TapeRequestCode code,
                                      base::ByteView block, std::optional<ReplyMessage> replyMessage)
{
    return std::ranges::any_of(devices, IsBusy) ? Refuse(Text::DeviceBusy) : Send(code, block, replyMessage);
}

Outcome COperationDlg::SendToDrive(const NodeHandle& drive, const NodeHandle& medium, const Sender& send)
{
    if (!drive || !medium || FindMediaOfDrive(drive->Drive()) != medium.Get())
        return Refuse(Text::MediumGone);
    const CDriveRecord& record = drive->Drive();
    const CDeviceNode* changer = FindChangerOfDrive(record);
    if (record.IsInChanger() && !changer)
        return Outcome::Cancel;
    if (IsBusy(changer) || record.IsBusy())
        return Refuse(Text::DeviceBusy);
    return send({record.ChangerNumber, record.DeviceNumber, medium->Media().Slot});
}

Outcome COperationDlg::SendToMedium(const NodeHandle& medium, Text holderMissing, const Sender& send)
{
    if (!medium)
        return Refuse(Text::MediumGone);
    CDeviceNode* holder = FindHolderOfMedia(medium->Media());
    if (!holder)
        return Refuse(holderMissing);
    if (IsBusy(holder))
        return Refuse(Text::DeviceBusy);

    std::optional<std::uint8_t> drive = medium->Media().DriveNumber;
    if (!medium->Media().IsInDrive()) {
        drive = ChooseDrive(holder);
        if (!drive)
            return Outcome::Stay;
        if (!medium)
            return Refuse(Text::MediumGone);
    }
    return send({medium->Media().ChangerNumber, *drive, medium->Media().Slot});
}

Outcome COperationDlg::SendEject(const Destination& from, ui::Box noMemoryIconOfEject)
{
    if (from.IsInChanger())
        return Send(TapeRequestCode::Unload, tape::SlotRequestBlock{from.changer, from.drive, kNoSlot}.Encode());
    return Send(TapeRequestCode::Eject, tape::DriveRequestBlock{from.drive}.Encode(), {}, noMemoryIconOfEject);
}

void COperationDlg::ShowHelp()
{
    WinHelp(helpContext_);
}

} // namespace unitdesk
