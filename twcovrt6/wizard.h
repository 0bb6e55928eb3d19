/*
 * Declares a dialog whose pages share one stacked widget and whose answers are gathered in a
 * single Conversion. The handlers work on common state: the page index, the submitted flag, and
 * the flag that tells a typed home directory from a proposed one. Member initializers create the
 * controls, so the widgets exist before the constructor's body runs.
 */
#pragma once

#include "platform/ui/fields.h"
#include "twcovrt6/conversion.h"
#include "twcovrt6/convert_dialog.h"
#include "twcovrt6/paths.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>

namespace twcovrt6 {

/// Five pages that gather a conversion and submit it as one job.
class CConvertWizardDlg : public CConvertDialog {
public:
    // Each number ties a control to its widget through ui::Control. kExit and kPicture belong to
    // no member declared below.
    enum Control {
        kOnHold = 1011,
        kNext = 1036,
        kExit = 1037,
        kBack = 1038,
        kDescription = 1039,
        kServer = 1041,
        kHome = 1042,
        kScriptPath = 1051,
        kDatabase = 1052,
        kJobs = 1053,
        kScripts = 1054,
        kDate = 1061,
        kTime = 1062,
        kRelease = 1064,
        kPicture = 1072,
    };

    explicit CConvertWizardDlg(QWidget* parent = nullptr);

private:
    // The values count from 0 in this order, and page_ starts at the first, so a page inserted in
    // the middle renumbers those behind it.
    enum Page { kWelcomePage, kServerPage, kReleasePage, kItemsPage, kSchedulePage };

    ui::Outcome OnInitDialog() override;
    /// Enter does nothing.
    ui::Outcome OnOK() override { return ui::Outcome::Stay; }
    void UpdateControls() override;

    void OnNext();
    void OnBack();
    void FillServerList();
    void OnReleaseChoice();
    void ProposeHome(const std::string& home);
    bool ValidateItems();
    void SubmitConversionJob();

    Conversion conversion_;
    int page_ = kWelcomePage;
    bool submitted_ = false;
    /// The operator has edited the home directory since the wizard last proposed one.
    bool homeTyped_ = false;

    QLabel* description_ = ui::Control<QLabel>(kDescription);
    // The one widget here that is created without a control id.
    QStackedWidget* pages_ = new QStackedWidget;
    QComboBox* server_ = ui::Control<QComboBox>(kServer);
    QComboBox* release_ = ui::Control<QComboBox>(kRelease);
    ui::PathField* home_ = ui::Control<ui::PathField>(kHome, kLongestText);
    QCheckBox* database_ = ui::Control<QCheckBox>(kDatabase, "&Database Files");
    QCheckBox* jobs_ = ui::Control<QCheckBox>(kJobs, "Tarnwell &Jobs");
    QCheckBox* scripts_ = ui::Control<QCheckBox>(kScripts, "&Scripts");
    ui::PathField* scriptPath_ = ui::Control<ui::PathField>(kScriptPath, kLongestText);
    ui::DateField* date_ = ui::Control<ui::DateField>(kDate);
    ui::TimeField* time_ = ui::Control<ui::TimeField>(kTime);
    QCheckBox* onHold_ = ui::Control<QCheckBox>(kOnHold, "Submit job on &hold");
    QPushButton* back_ = ui::Control<QPushButton>(kBack, "&Back");
    QPushButton* next_ = ui::Control<QPushButton>(kNext, "&Next");
};

} // namespace twcovrt6
