#pragma once

#include "platform/ui/fields.h"
#include "unitdesk/devices/dialogs/group_combo.h"
#include "unitdesk/devices/dialogs/operation_dialog.h"

namespace unitdesk {

/// Arranges a server's changers and stand-alone drives into groups, and has the tape server use them.
class CChangerConfigDlg : public COperationDlg {
public:
    explicit CChangerConfigDlg(CTSDoc& document);

private:
    ui::Outcome OnInitDialog() override;
    ui::Outcome OnOK() override;
    void UpdateControls() override;

    void Place(const CDeviceNode& device);
    void OnGroupChosen();
    void OnNewGroup();
    void OnDeleteGroup();
    void OnAdd();
    void OnRemove();

    /// Whether the window still shows the devices that the groups were made of.
    bool IsCurrent() const;
    /// Answers what went wrong, if anything.
    std::optional<Text> SaveGroups();

    std::string shownGroup_; ///< whose devices are listed
    CGroupCombo* groups_ = ui::Control<CGroupCombo>(6185);
    CDevicePickList* members_ = ui::Control<CDevicePickList>(6186, kListAdapter, PickMode::Single);
    CDevicePickList* free_ = ui::Control<CDevicePickList>(6188, kListAdapter, PickMode::Single);
    QPushButton* newGroup_ = ui::Control<QPushButton>(6028, "&New Group...");
    QPushButton* deleteGroup_ = ui::Control<QPushButton>(6029, "&Delete Group");
    QPushButton* add_ = ui::Control<QPushButton>(6190, "&Add >>");
    QPushButton* remove_ = ui::Control<QPushButton>(6030, "<< &Remove");
};

/// Asks for a group's name.
class CNewGroupDlg : public COperationDlg {
public:
    /// `name` receives the answer at OK.
    CNewGroupDlg(CTSDoc* document, std::string& name);

private:
    static constexpr int kLongestName = 8;

    ui::Outcome OnOK() override;
    void UpdateControls() override;

    std::string& name_;
    ui::TextField* field_ = ui::Control<ui::TextField>(6033, kLongestName);
};

/// Whether a drive is at work, so that the groups must not change.
bool IsServerBusy(const CTSDoc& document);

} // namespace unitdesk
