#pragma once

// The dialogs that format, assign or erase many media of a changer with one request.

#include "unitdesk/devices/dialogs/changer_dialogs.h"
#include "unitdesk/devices/dialogs/new_media_dialogs.h"

namespace unitdesk {

/// Two lists: the media that can be written, and those chosen. What the operator enters for a medium is kept in
/// its record's pending fields.
class CSlotListDlg : public CChangerOperationDlg {
public:
    enum Control {
        kAvailable = 1006,
        kChosenMedia = 1009,
        kAdd = 1017,
        kRemove = 1019,
        kChosenModes = 1026,
        kExplain = 1083
    };

protected:
    CSlotListDlg(DialogTemplate dialog, CDeviceNode* changer, PickMode available, Control chosenId,
                 unsigned chosenOptions, Text explanation);

    /// Asks what is to happen to the media, and stores that in those that are still there. False when cancelled.
    virtual bool Ask(const std::vector<NodeHandle>& media) = 0;
    virtual ui::Outcome SendList(std::uint8_t drive, const std::vector<const CMediaRecord*>& media) = 0;

    /// In the list's order, with null for one that has been freed.
    std::vector<const CMediaRecord*> ChosenMedia() const;

private:
    ui::Outcome InitFor(const CDeviceNode& changer) override;
    ui::Outcome OnOK() override;
    void UpdateControls() override;
    void Add();
    void Remove();

    CDevicePickList* available_;
    CDevicePickList* chosen_;
    QPushButton* add_ = ui::Control<QPushButton>(kAdd, "&Add >");
    QPushButton* remove_ = ui::Control<QPushButton>(kRemove, "< &Remove");
};

class CNewMediaListDlg : public CSlotListDlg, public MediaBatch {
public:
    /// `dialog` is `ChangerFormat` or `ChangerAssign`.
    CNewMediaListDlg(CDeviceNode* changer, DialogTemplate dialog);

    bool IsSerialFree(const std::string& serial) const override;

private:
    bool Ask(const std::vector<NodeHandle>& media) override;
    ui::Outcome SendList(std::uint8_t drive, const std::vector<const CMediaRecord*>& media) override;

    /// Offered to the next medium.
    std::uint32_t lastExpiry_ = kUnset;
};

class CMediaModeListDlg : public CSlotListDlg {
public:
    explicit CMediaModeListDlg(CDeviceNode* changer);

private:
    bool Ask(const std::vector<NodeHandle>& media) override;
    ui::Outcome SendList(std::uint8_t drive, const std::vector<const CMediaRecord*>& media) override;
};

} // namespace unitdesk
