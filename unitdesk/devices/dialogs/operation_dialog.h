#pragma once

#include "common/tape_protocol/request_blocks.h"
#include "platform/ui/layout.h"
#include "unitdesk/devices/dialogs/device_pick_list.h"
#include "unitdesk/devices/document.h"
#include "unitdesk/devices/link/requests.h"
#include "unitdesk/shell/support/ud_dialog.h"

namespace unitdesk {

/// Where a request about one medium goes: to a stand-alone drive, or to a changer with a drive and a slot.
struct Destination {
    std::uint8_t changer = kNoDevice;
    std::uint8_t drive = kNoDevice; ///< in a changer, `kNoDevice` leaves the choice to the tape server
    std::uint32_t slot = kNoSlot;

    bool IsInChanger() const { return changer != kNoDevice; }
};

/// A changer or drive that takes no request now. A null node is not busy.
bool IsBusy(const CDeviceNode* device);

/// The changer's media for which `IsMediaState40098` holds.
std::vector<CDeviceNode*> CleaningTapesOf(const CDeviceNode& changer);

/// The base of the dialogs that end by sending one request. It opens over its server window and stays bound to that
/// window and its server, whichever becomes active meanwhile.
///
/// Replies arrive whenever a dialog or box is open, and can free any node. So keep `NodeHandle`s, test them in `OnOK`
/// and again after each nested dialog, and answer a freed one with `Refuse(Text::MediumGone)`.
class COperationDlg : public CUDDialog {
public:
    void setVisible(bool visible) override;

protected:
    /// Sends the request that suits the destination.
    using Sender = std::function<ui::Outcome(const Destination&)>;

    COperationDlg(ui::Id templateId, const QString& caption, std::uint32_t helpContext, CTSDoc* document);
    /// Bound to the document of the node, which may be null.
    COperationDlg(ui::Id templateId, const QString& caption, std::uint32_t helpContext, const CDeviceNode* node);

    /// Lays the content out above OK, Cancel and Help.
    void SetContent(const ui::LayoutItem& content, ui::Id helpButton = kHelpButton);
    void EnableOk(bool enable);

    /// Null once the server window has closed or turned to another server.
    CTSDoc* Document() const;

    /// Ends the dialog: with OK once the request has been offered to the link, also if the link refused it.
    ui::Outcome Send(TapeRequestCode code, base::ByteView block, std::optional<ReplyMessage> replyMessage = {},
                     ui::Box noMemoryIcon = ui::Box::Stop);
    /// Refuses when one of the changers or drives is busy.
    ui::Outcome SendUnlessBusy(std::initializer_list<const CDeviceNode*> devices, TapeRequestCode code,
                               base::ByteView block, std::optional<ReplyMessage> replyMessage = {});

    /// For a dialog that was opened for a drive and shows its medium. Refuses when that medium has left the drive, or
    /// when the drive or its changer is busy.
    ui::Outcome SendToDrive(const NodeHandle& drive, const NodeHandle& medium, const Sender& send);
    /// For a dialog that was opened for a medium. Refuses when the medium is gone, with `holderMissing` when its
    /// changer or stand-alone drive is unknown, or when that device is busy. For a medium in a slot it asks for a
    /// drive.
    ui::Outcome SendToMedium(const NodeHandle& medium, Text holderMissing, const Sender& send);

    /// Ejects from a stand-alone drive, or unloads a changer's drive into the medium's own slot.
    ui::Outcome SendEject(const Destination& from, ui::Box noMemoryIconOfEject = ui::Box::Stop);

    void ShowHelp() override;

private:
    std::uint32_t helpContext_;
    CTSDoc* document_;
    QPointer<QWidget> window_; ///< owns the document
    std::string serverName_;
};

} // namespace unitdesk
