/*
 * Runs three dialogs that edit one display filter: the main one for its name and levels, and two
 * opened from it for the device and media conditions. Each works by reference on what its caller
 * gave it, filling its controls from that when it starts and writing back on OK. The main dialog
 * hands the other two its own copies of the conditions, not the filter's. So a condition accepted
 * in an inner dialog reaches the filter only when the main dialog is accepted too.
 */
#include "unitdesk/shell/views/filter_dialogs.h"

#include "platform/base/format.h"
#include "platform/ui/application.h"
#include "platform/ui/layout.h"
#include "unitdesk/devices/records/texts.h"
#include "unitdesk/shell/support/help.h"

namespace unitdesk {
namespace {

constexpr std::uint32_t kFilterHelp = 160;
constexpr std::uint32_t kDeviceFilterHelp = 170;
constexpr std::uint32_t kMediaFilterHelp = 361;

} // namespace

using namespace ui;

// The document is kept by reference and is read again when the dialog is shown, so it must outlive
// the dialog.
FilterDialogBase::FilterDialogBase(Id templateId, const QString& caption, std::uint32_t helpContext,
                                   const CTSDoc& document)
    : CUDDialog(templateId, caption), helpContext_(helpContext), document_(document)
{
}

void FilterDialogBase::showEvent(QShowEvent* event)
{
    CUDDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Centering on those would undo a move made by the user.
    if (!event->spontaneous())
        CenterOverWindow(this, document_.Window());
}

void FilterDialogBase::ShowHelp()
{
    WinHelp(helpContext_);
}

// ---- The filter

CFilterDlg::CFilterDlg(CDeviceFilter& filter, const CTSDoc& document)
    : FilterDialogBase(206, "Display Filter", kFilterHelp, document), filter_(filter), ok_(OkButton())
{
    auto* devices = Control<QPushButton>(1052, "Which &Devices...");
    auto* media = Control<QPushButton>(1053, "Which M&edia...");
    auto* reset = Control<QPushButton>(1078, "&Reset");
    SetLayout(this, Column{
                        Form{"&Name:", name_},
                        Note{"Type a new name to keep this as another filter."},
                        Group{"Show", Column{showAdapters_, Form{showDevices_, devices, showMedia_, media}}},
                        Buttons{reset, ok_, CancelButton(), HelpButton(kHelpButton)},
                    });

    OnEdit(name_, [this] { UpdateControls(); });
    OnClick(devices, [this] { RunDialog<CFilterDeviceDlg>(devices_, Document()); });
    OnClick(media, [this] { RunDialog<CFilterMediaDlg>(media_, Document()); });
    // An empty initializer means a default filter, so a reset brings back the default levels and
    // conditions. The name field stays as typed, since ShowSettings doesn't touch it.
    OnClick(reset, [this] { ShowSettings({}); });
}

Outcome CFilterDlg::OnInitDialog()
{
    name_->SetBytes(filter_.name);
    Focus(name_);
    ShowSettings(filter_);
    return Outcome::Stay;
}

// Also loads the working copies of both conditions, which have no controls in this dialog. Without
// that, OK would store conditions that don't belong to the levels shown.
void CFilterDlg::ShowSettings(const CDeviceFilter& filter)
{
    showAdapters_->setChecked(filter.showAdapters);
    showDevices_->setChecked(filter.showDevices);
    showMedia_->setChecked(filter.showMedia);
    devices_ = filter.devices;
    media_ = filter.media;
}

void CFilterDlg::UpdateControls()
{
    ok_->setEnabled(!name_->text().isEmpty());
}

Outcome CFilterDlg::OnOK()
{
    // The whole filter is replaced at once, so a field left out of this list would fall back to
    // its default.
    filter_ = {.name = name_->Bytes(),
               .showAdapters = showAdapters_->isChecked(),
               .showDevices = showDevices_->isChecked(),
               .showMedia = showMedia_->isChecked(),
               .devices = devices_,
               .media = media_};
    return Outcome::Ok;
}

// ---- Its devices

CFilterDeviceDlg::CFilterDeviceDlg(DeviceCondition& condition, const CTSDoc& document)
    : FilterDialogBase(205, "Filter Devices", kDeviceFilterHelp, document), condition_(condition)
{
    group_->setAccessibleName("Group");
    SetLayout(this, Column{
                        Group{"Show", Column{all_, ungrouped_, Row{oneGroup_, Grow{group_}}}},
                        Note{"The media in the other devices are hidden too."},
                        Buttons{OkButton(), CancelButton(), HelpButton(kHelpButton)},
                    });
    for (QRadioButton* choice : {all_, ungrouped_, oneGroup_})
        OnClick(choice, [this] { UpdateControls(); });
}

bool CFilterDeviceDlg::AddGroup(const QString& group)
{
    // MatchFixedString ignores case unless told otherwise, so "ROBOTS" is not added when "Robots"
    // is already listed. The spelling that came first stays.
    const bool isNew = group_->findText(group, Qt::MatchFixedString) < 0;
    if (isNew)
        group_->addItem(group);
    return isNew;
}

Outcome CFilterDeviceDlg::OnInitDialog()
{
    // Devices often share a group, and AddGroup turns the repeats into one entry. The groups must
    // be listed before the stored one is looked up below, or it would always seem to be new.
    for (const CDeviceNode* changer : Document().Nodes(kChangerKind))
        AddGroup(FormatChangerGroup(changer->Changer()));
    for (const CDeviceNode* drive : Document().Nodes(kDriveKind))
        AddGroup(FormatDriveGroup(drive->Drive()));

    const QString group = base::ToQString(condition_.group);
    if (condition_.selection == DeviceSelection::OneGroup && !group.isEmpty()) {
        // A stored group that no device has now is still added, so that it can be selected and
        // survives OK. The message appears only if the document has a server name.
        if (AddGroup(group) && !Document().ServerName().empty())
            MessageBox(nullptr, base::FormatText(LoadResString(Text::GroupNotOnServer), group));
        // The lookup ignores case as AddGroup does, so a stored "robots" selects an existing
        // "Robots". It can't fail, because the group was found or added just above.
        group_->setCurrentIndex(group_->findText(group, Qt::MatchFixedString));
        oneGroup_->setChecked(true);
    } else {
        (condition_.selection == DeviceSelection::Ungrouped ? ungrouped_ : all_)->setChecked(true);
    }
    return Outcome::Stay;
}

void CFilterDeviceDlg::UpdateControls()
{
    // With an empty list there is no group to choose, so the button is disabled. The list itself
    // can be used only while its button is chosen.
    oneGroup_->setEnabled(group_->count() > 0);
    group_->setEnabled(oneGroup_->isChecked());
}

Outcome CFilterDeviceDlg::OnOK()
{
    // The entry that stands for no group is not a name that any device carries.
    const bool namedGroup = oneGroup_->isChecked() && group_->currentText() != LoadResString(Text::NoDeviceGroup);
    if (all_->isChecked())
        condition_.selection = DeviceSelection::All;
    else
        condition_.selection = namedGroup ? DeviceSelection::OneGroup : DeviceSelection::Ungrouped;
    // The text is stored whatever the selection is; OnInitDialog looks at it only for OneGroup.
    condition_.group = base::ToBytes(group_->currentText());
    return Outcome::Ok;
}

// ---- Its media

CFilterMediaDlg::CFilterMediaDlg(MediaCondition& condition, const CTSDoc& document)
    : FilterDialogBase(207, "Filter Media", kMediaFilterHelp, document), condition_(condition)
{
    text_->setAccessibleName("Text in the name");
    text_->setPlaceholderText("anything");
    SetLayout(this, Column{
                        Row{"&Name", criterion_, Grow{text_}},
                        Group{"Kinds of media", Column{product_, hsm_, other_, unallocated_}},
                        Buttons{OkButton(), CancelButton(), HelpButton(kHelpButton)},
                    });
}

Outcome CFilterMediaDlg::OnInitDialog()
{
    // An entry's position is used as the NameCriterion value, here and in OnOK, so the order of
    // these texts must follow the enumeration.
    for (const Text criterion : {Text::NameBeginsWith, Text::NameContains, Text::NameEndsWith})
        criterion_->addItem(LoadResString(criterion));
    const int index = static_cast<int>(condition_.criterion);
    // A value without an entry selects the first one: with three entries, 2 is kept but 3 and -1
    // become 0.
    criterion_->setCurrentIndex(index >= 0 && index < criterion_->count() ? index : 0);
    text_->SetBytes(condition_.text);
    product_->setChecked(condition_.product);
    hsm_->setChecked(condition_.hsm);
    other_->setChecked(condition_.other);
    unallocated_->setChecked(condition_.unallocated);
    return Outcome::Stay;
}

Outcome CFilterMediaDlg::OnOK()
{
    condition_ = {.criterion = static_cast<NameCriterion>(criterion_->currentIndex()),
                  .text = text_->Bytes(),
                  .product = product_->isChecked(),
                  .hsm = hsm_->isChecked(),
                  .other = other_->isChecked(),
                  .unallocated = unallocated_->isChecked()};
    return Outcome::Ok;
}

} // namespace unitdesk
