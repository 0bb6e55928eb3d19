#include "unitdesk/devices/dialogs/changer_config_dialog.h"

#include "platform/base/format.h"
#include "platform/base/unwritten.h"
#include "platform/dos/files.h"
#include "unitdesk/devices/dialogs/character_filter.h"
#include "unitdesk/devices/dialogs/config_file.h"

#include <QScopeGuard>

namespace unitdesk {
namespace {

constexpr int kConfigTemplate = 6164;
constexpr int kNewGroupTemplate = 6169;
constexpr std::uint32_t kConfigHelp = 190;
constexpr std::uint32_t kNewGroupHelp = 200;
constexpr int kGroupHelpButton = 4;

constexpr int kMostGroups = 8;
constexpr int kLongestCaption = 128;
/// These have a meaning of their own in the configuration file.
constexpr QStringView kNotInGroupNames = u" ./*-;";

} // namespace

using ui::Answer;
using ui::Box;
using ui::Outcome;

bool IsServerBusy(const CTSDoc& document)
{
    return std::ranges::any_of(document.Nodes(kDriveKind), [](const CDeviceNode* node) {
        const CDriveRecord& drive = node->Drive();
        return (drive.DeviceFlags & tape::device_flag::kInUse) && drive.OperationCode != tape::Operation::Idle;
    });
}

CChangerConfigDlg::CChangerConfigDlg(CTSDoc& document)
    : COperationDlg(kConfigTemplate, "Configure Groups", kConfigHelp, &document)
{
    using namespace ui;
    SetContent(Column{Row{"&Group:", Grow{groups_}, newGroup_, deleteGroup_},
                      Grow{Row{Grow{Column{"&Free devices:", Grow{free_}}}, Column{Stretch{}, add_, remove_, Stretch{}},
                               Grow{Column{"Devices &in the group:", Grow{members_}}}}},
                      Note{"A group is one changer, one stacker, or drives of one model on one adapter."}},
               kGroupHelpButton);

    OnChoice(groups_, [this] { OnGroupChosen(); });
    OnClick(newGroup_, [this] { OnNewGroup(); });
    OnClick(deleteGroup_, [this] { OnDeleteGroup(); });
    OnClick(add_, [this] { OnAdd(); });
    OnClick(remove_, [this] { OnRemove(); });
    free_->OnDoubleClick([this] { OnAdd(); });
    members_->OnDoubleClick([this] { OnRemove(); });
    for (const auto& [list, other] : {std::pair(free_, members_), std::pair(members_, free_)}) {
        list->OnSelectionChange([this, other = other] {
            other->SelectItem(-1);
            UpdateControls();
        });
    }
}

Outcome CChangerConfigDlg::OnInitDialog()
{
    if (!Document())
        return Outcome::Cancel;
    for (const CDeviceNode* changer : Document()->Nodes(kChangerKind))
        Place(*changer);
    for (const CDeviceNode* drive : Document()->Nodes(kDriveKind)) {
        if (!drive->Drive().IsInChanger())
            Place(*drive);
    }
    OnGroupChosen();
    return Outcome::Stay;
}

void CChangerConfigDlg::Place(const CDeviceNode& device)
{
    if (const std::string& group = device.Device().GroupName; group.empty())
        free_->AddNode(device);
    else
        groups_->AddDeviceToGroup(device, groups_->AddGroup(group));
}

void CChangerConfigDlg::UpdateControls()
{
    const DeviceGroup* group = groups_->SelectedGroup();
    newGroup_->setEnabled(groups_->count() < kMostGroups);
    deleteGroup_->setEnabled(group && groups_->GroupDeviceCount() == 0);
    add_->setEnabled(group && free_->HasCurrentItem());
    remove_->setEnabled(group && members_->HasCurrentItem());
}

void CChangerConfigDlg::OnGroupChosen()
{
    if (const std::string name = groups_->GetGroupName(); std::exchange(shownGroup_, name) != name) {
        members_->SelectItem(-1);
        members_->clear();
        for (int position = 0; position < groups_->GroupDeviceCount(); ++position)
            members_->AddNode(*groups_->GroupDevice(position));
    }
    UpdateControls();
}

void CChangerConfigDlg::OnNewGroup()
{
    std::string name;
    if (RunDialog<CNewGroupDlg>(Document(), name) != Outcome::Ok)
        return;
    groups_->setCurrentIndex(groups_->AddGroup(name));
    OnGroupChosen();
}

void CChangerConfigDlg::OnDeleteGroup()
{
    const QString caption =
        base::FormatText(LoadResString(Text::DeleteGroupCaption), groups_->currentText()).left(kLongestCaption);
    if (ui::MessageBox(this, LoadResString(Text::ConfirmDeleteGroup), Box::YesNo | Box::Question, caption) !=
        Answer::Yes)
        return;
    groups_->DeleteGroup(groups_->currentIndex());
    groups_->setCurrentIndex(0);
    OnGroupChosen();
}

void CChangerConfigDlg::OnAdd()
{
    const DeviceGroup* group = groups_->SelectedGroup();
    const CDeviceNode* device = free_->GetCurrentNode();
    if (!group || !device)
        return;
    if (const std::optional<Text> objection = group->ObjectionTo(*device)) {
        ResMessageBox(*objection);
        return;
    }
    groups_->AddDeviceToGroup(*device, groups_->currentIndex());
    members_->AddNode(*device);
    free_->RemoveItem(-1, false);
    UpdateControls();
}

void CChangerConfigDlg::OnRemove()
{
    const CDeviceNode* device = members_->GetCurrentNode();
    if (!device)
        return;
    groups_->RemoveDeviceFromGroup(*device, groups_->currentIndex());
    members_->RemoveItem(-1, false);
    free_->AddNode(*device);
    UpdateControls();
}

Outcome CChangerConfigDlg::OnOK()
{
    if (!Document())
        return Outcome::Cancel;
    if (!groups_->AnyGroupHasDevices())
        return Reject(Text::NoGroupHasDevices);
    if (IsServerBusy(*Document()))
        return Reject(Text::ServerAtWork);
    if (free_->count() > 0 && ResMessageBox(Text::ConfirmFreeDevices, Box::YesNo | Box::Question) != Answer::Yes)
        return Outcome::Stay;
    if (ResMessageBox(Text::ConfirmSaveGroups, Box::OkCancel | Box::Question) != Answer::Ok)
        return Outcome::Ok;
    if (const std::optional<Text> failure = SaveGroups()) {
        if (*failure != Text::ServerFilesNotWritten)
            return Refuse(*failure);
        ui::MessageBox(this, base::FormatText(LoadResString(*failure), base::UnwrittenFilesText()), Box::Stop);
        return Outcome::Cancel;
    }
    return Send(TapeRequestCode::ReadConfiguration, {});
}

bool CChangerConfigDlg::IsCurrent() const
{
    return Document() && groups_->AnyGroupHasDevices();
}

std::optional<Text> CChangerConfigDlg::SaveGroups()
{
    const std::string directory = IsCurrent() ? Document()->GetTapeServerNlmDir() : "";
    base::ForgetUnwritten();
    const char drive = directory.empty() ? '\0' : Document()->MapServerDrive(directory);
    // The directory may be there: the drive table that maps it could not be written.
    if (!drive)
        return base::LastUnwritten() ? Text::ServerFilesNotWritten : Text::NoServerDirectory;
    const auto unmap = qScopeGuard([drive] { CTSDoc::UnmapServerDrive(drive); });

    const std::string path = drive + std::string(":\\DECKHUB.CFG");
    const bool exists = dos::Exists(path);
    if (exists && !BackupConfigFile(path, drive + std::string(":\\DECKHUB.QRX")))
        return Text::ConfigBackupFailed;
    ResMessageBox(exists ? Text::ConfigBackedUp : Text::NoConfigFileYet, Box::Information);
    if (!IsCurrent() || !WriteGroupEntries(path, groups_->Groups()))
        return Text::ConfigWriteFailed;
    return std::nullopt;
}

CNewGroupDlg::CNewGroupDlg(CTSDoc* document, std::string& name)
    : COperationDlg(kNewGroupTemplate, "New Group", kNewGroupHelp, document), name_(name)
{
    SetContent(ui::Form{"Group &name:", field_}, kGroupHelpButton);
    FilterCharacters(field_, [](QChar character) { return !kNotInGroupNames.contains(character); });
    ui::OnEdit(field_, [this] { UpdateControls(); });
}

void CNewGroupDlg::UpdateControls()
{
    EnableOk(!field_->text().isEmpty());
}

Outcome CNewGroupDlg::OnOK()
{
    name_ = field_->Bytes();
    return Outcome::Ok;
}

} // namespace unitdesk
