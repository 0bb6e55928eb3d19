#include "unitdesk/devices/dialogs/medium_write_dialog.h"

#include "unitdesk/devices/dialogs/labelling.h"
#include "unitdesk/devices/records/lookups.h"

namespace unitdesk {
namespace {

constexpr int kDriveList = 6177;
constexpr int kMediumInDriveList = 6179;
constexpr int kMediumToLabelList = 1006;
constexpr int kMediumToEraseList = 1014;
constexpr std::uint32_t kAssignHelp = 350;
constexpr std::uint32_t kFormatHelp = 368;
constexpr std::uint32_t kEraseHelp = 369;

} // namespace

struct CMediumWriteDlg::Variant {
    DialogTemplate dialog;
    const char* caption;
    std::uint32_t helpContext;
    int mediumList;
    Text dismounted;
    Text cleaningTape;
    Text migratedData;
    /// Only the drive forms test this: a protected medium's own commands are disabled.
    std::optional<Text> writeProtected;
    /// Only the medium forms say this.
    std::optional<Text> holderMissing;

    bool IsDriveForm() const { return mediumList == kMediumInDriveList; }

    std::optional<Text> Refusal(const CMediaRecord& medium) const
    {
        switch (ObstacleOf(medium)) {
        case kDismounted: return dismounted;
        case kCleaningTape: return cleaningTape;
        case kMigratedData: return migratedData;
        case kWriteProtected: return writeProtected;
        default: return std::nullopt;
        }
    }
};

const CMediumWriteDlg::Variant& CMediumWriteDlg::VariantOf(DialogTemplate dialog)
{
    using enum DialogTemplate;
    static const std::vector<Variant> variants = {
        {DriveFormat, "Format Medium", kFormatHelp, kMediumInDriveList, Text::FormatDriveDismounted,
         Text::FormatDriveCleaning, Text::FormatDriveMigrated, Text::FormatDriveProtected},
        {DriveErase, "Erase Medium", kEraseHelp, kMediumInDriveList, Text::EraseDriveDismounted,
         Text::EraseDriveCleaning, Text::EraseDriveMigrated, Text::EraseDriveProtected},
        {MediaFormat, "Format Medium", kFormatHelp, kMediumToLabelList, Text::FormatDismounted, Text::FormatCleaning,
         Text::FormatMigrated, std::nullopt, Text::FormatNoHolder},
        {MediaErase, "Erase Medium", kEraseHelp, kMediumToEraseList, Text::EraseDismounted, Text::EraseCleaning,
         Text::EraseMigrated, std::nullopt, Text::EraseNoHolder},
        {MediaAssign, "Assign Medium to Pool", kAssignHelp, kMediumToLabelList, Text::AssignDismounted,
         Text::AssignCleaning, Text::AssignMigrated, std::nullopt, Text::AssignNoHolder},
    };
    return variants.at(std::ranges::find(variants, dialog, &Variant::dialog) - variants.begin());
}

CMediumWriteDlg::CMediumWriteDlg(DialogTemplate dialog, CDeviceNode* node, bool sends)
    : COperationDlg(dialog, VariantOf(dialog).caption, VariantOf(dialog).helpContext, node),
      variant_(VariantOf(dialog)),
      sends_(sends)
{
    (variant_.IsDriveForm() ? drive_ : medium_) = node;
}

void CMediumWriteDlg::SetFields(const ui::LayoutItem& fields)
{
    using namespace ui;
    mediumList_ = Control<CDevicePickList>(variant_.mediumList, kListSerial);
    if (!variant_.IsDriveForm())
        return SetContent(Column{"Medium:", mediumList_, fields});
    driveList_ = Control<CDevicePickList>(kDriveList);
    SetContent(Column{"Drive:", driveList_, "Medium:", mediumList_, fields});
}

ui::Outcome CMediumWriteDlg::OnInitDialog()
{
    if (variant_.IsDriveForm()) {
        if (!drive_)
            return Refuse(Text::NoDriveChosen);
        driveList_->AddNode(*drive_.Get());
        medium_ = FindMediaOfDrive(drive_->Drive());
    }
    if (!medium_)
        return Refuse(variant_.IsDriveForm() ? Text::DriveHasNoMedium : Text::NoMediumChosen);
    if (const auto refusal = variant_.Refusal(medium_->Media()))
        return Refuse(*refusal);
    mediumList_->AddNode(*medium_.Get());
    return InitFor(medium_->Media());
}

ui::Outcome CMediumWriteDlg::Finish(const Sender& send)
{
    if (!sends_)
        return medium_ ? ui::Outcome::Ok : Refuse(Text::MediumGone);
    return variant_.IsDriveForm() ? SendToDrive(drive_, medium_, send)
                                  : SendToMedium(medium_, *variant_.holderMissing, send);
}

} // namespace unitdesk
