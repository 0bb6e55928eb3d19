#pragma once

#include "unitdesk/devices/dialogs/device_pick_list.h"
#include "unitdesk/devices/dialogs/operation_dialog.h"
#include "unitdesk/devices/operation_dialogs.h"

namespace unitdesk {

/// What the dialogs that format, assign or erase one medium share. The drive form is opened for a drive and works
/// on the medium in it; the medium form is opened for a medium, and in batch mode only gathers its input.
class CMediumWriteDlg : public COperationDlg {
protected:
    /// `node` is the drive or the medium, as the template says.
    CMediumWriteDlg(DialogTemplate dialog, CDeviceNode* node, bool sends);

    /// Shows the medium, and in the drive form the drive, above the dialog's own controls.
    void SetFields(const ui::LayoutItem& fields);
    /// Fills the dialog's own controls, or refuses.
    virtual ui::Outcome InitFor(const CMediaRecord& medium) = 0;
    /// Ends the dialog, after sending the request unless it is in batch mode.
    ui::Outcome Finish(const Sender& send);

    NodeHandle medium_;

private:
    struct Variant;
    static const Variant& VariantOf(DialogTemplate dialog);

    ui::Outcome OnInitDialog() final;

    const Variant& variant_;
    bool sends_;
    NodeHandle drive_;
    CDevicePickList* driveList_ = nullptr;
    CDevicePickList* mediumList_ = nullptr;
};

} // namespace unitdesk
