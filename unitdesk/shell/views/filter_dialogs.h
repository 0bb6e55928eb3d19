#pragma once

// The dialogs that edit a display filter. Each changes what it was given only when it ends with OK.

#include "platform/ui/fields.h"
#include "unitdesk/devices/document.h"
#include "unitdesk/shell/support/ud_dialog.h"
#include "unitdesk/shell/views/device_filter.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace unitdesk {

/// Opens over the document's server window, and has one help topic.
class FilterDialogBase : public CUDDialog {
protected:
    FilterDialogBase(ui::Id templateId, const QString& caption, std::uint32_t helpContext, const CTSDoc& document);

    const CTSDoc& Document() const { return document_; }

private:
    void showEvent(QShowEvent* event) override;
    void ShowHelp() override;

    std::uint32_t helpContext_;
    const CTSDoc& document_;
};

/// The filter's name and the levels that it shows; leads to the other two.
class CFilterDlg : public FilterDialogBase {
public:
    CFilterDlg(CDeviceFilter& filter, const CTSDoc& document);

private:
    ui::Outcome OnInitDialog() override;
    ui::Outcome OnOK() override;
    void UpdateControls() override;
    void ShowSettings(const CDeviceFilter& filter);

    CDeviceFilter& filter_;
    DeviceCondition devices_;
    MediaCondition media_;

    ui::TextField* name_ = ui::Control<ui::TextField>(1082, CDeviceFilter::kLongestName);
    QCheckBox* showAdapters_ = ui::Control<QCheckBox>(1049, "&Adapters");
    QCheckBox* showDevices_ = ui::Control<QCheckBox>(1050, "&Changers and drives");
    QCheckBox* showMedia_ = ui::Control<QCheckBox>(1051, "&Media");
    QPushButton* ok_;
};

class CFilterDeviceDlg : public FilterDialogBase {
public:
    CFilterDeviceDlg(DeviceCondition& condition, const CTSDoc& document);

private:
    ui::Outcome OnInitDialog() override;
    ui::Outcome OnOK() override;
    void UpdateControls() override;
    /// False when the list has it already, in any case.
    bool AddGroup(const QString& group);

    DeviceCondition& condition_;

    QRadioButton* all_ = ui::Control<QRadioButton>(1074, "&All devices");
    QRadioButton* ungrouped_ = ui::Control<QRadioButton>(1075, "Devices that are in &no group");
    QRadioButton* oneGroup_ = ui::Control<QRadioButton>(1076, "Devices in the &group:");
    QComboBox* group_ = ui::Control<QComboBox>(1077);
};

class CFilterMediaDlg : public FilterDialogBase {
public:
    CFilterMediaDlg(MediaCondition& condition, const CTSDoc& document);

private:
    ui::Outcome OnInitDialog() override;
    ui::Outcome OnOK() override;

    MediaCondition& condition_;

    QComboBox* criterion_ = ui::Control<QComboBox>(1054);
    ui::TextField* text_ = ui::Control<ui::TextField>(1055, MediaCondition::kLongestText);
    QCheckBox* product_ = ui::Control<QCheckBox>(1056, "&Tarnwell backups");
    QCheckBox* hsm_ = ui::Control<QCheckBox>(1057, "H&SM data");
    QCheckBox* other_ = ui::Control<QCheckBox>(1097, "&Other data");
    QCheckBox* unallocated_ = ui::Control<QCheckBox>(1058, "Not &allocated");
};

} // namespace unitdesk
