/*
 * Shows the merge, buffer and other options and writes them back in one step. The constructor sets
 * the number ranges, OnInitDialog fills the controls if the operator has the right, and
 * SaveOptions checks all the numbers before it touches the record. Its result decides whether the
 * configuration dialog goes on to save the other pages.
 */
#include "twdlgs3/config/options_page.h"

namespace twdlgs3 {
namespace {

constexpr int kGreatestThrottle = 10;
constexpr int kFewestBackupBuffers = 300;
constexpr int kFewestCopyBuffers = 100;
constexpr int kMostBuffers = 2000;
// A stored maintenance hour of 30 becomes 23 on saving, while 5 stays as it is.
constexpr std::uint16_t kLastHour = 23;

} // namespace

CMergeOptionsPage::CMergeOptionsPage(records::ConfigRecord& config, std::string server)
    : ConfigPage(597, "Options", config, std::move(server))
{
    using namespace ui;
    throttle_->SetRange(0, kGreatestThrottle);
    backupBuffers_->SetRange(kFewestBackupBuffers, kMostBuffers);
    copyBuffers_->SetRange(kFewestCopyBuffers, kMostBuffers);
    // clang-format off
    SetLayout(this, Column{
        Group{"Merge", Column{
            Form{"&Start Time:", start_, "&End Time:", end_, "&Throttle Speed (0 is off):", throttle_},
            mergeWhileActive_,
        }},
        Group{"Buffers for", Form{"&Backup Jobs:", backupBuffers_, "&Copy Jobs:", copyBuffers_}},
        Group{"Others", Column{postponePurging_, deleteDetailFiles_, autoRepair_}},
    });
    // clang-format on
    Watch({start_, end_, throttle_, mergeWhileActive_, backupBuffers_, copyBuffers_, postponePurging_,
           deleteDetailFiles_, autoRepair_});
}

void CMergeOptionsPage::OnInitDialog()
{
    CRecordPage::OnInitDialog();
    granted_ = HasRight(ConfigRight::Options);
    // Disabling the page disables its time fields too, so they can stay empty without keeping the
    // operator on the page.
    setEnabled(granted_);
    if (!granted_)
        return;
    ShowTime(start_, config_.mergeStart);
    ShowTime(end_, config_.mergeEnd);
    throttle_->SetValue(config_.throttleSpeed);
    mergeWhileActive_->setChecked(config_.mergeWhileJobsActive);
    backupBuffers_->SetValue(config_.backupBuffers);
    copyBuffers_->SetValue(config_.copyBuffers);
    postponePurging_->setChecked(config_.postponePurgingDetails);
    deleteDetailFiles_->setChecked(config_.deleteDetailFiles);
    autoRepair_->setChecked(config_.autoRepair);
}

bool CMergeOptionsPage::SaveOptions()
{
    // Having nothing to save is not a refusal. False here would make the whole dialog refuse, and
    // an operator without this right could not save the other pages.
    if (!granted_ || !HasRight(ConfigRight::Options))
        return true;
    if (!throttle_->InRange())
        return Refuse(Text::ThrottleOutOfRange, throttle_);
    // With these limits 299 is refused for backup jobs but would do for copy jobs, whose range
    // starts at 100.
    if (!backupBuffers_->InRange())
        return Refuse(Text::BackupBuffersOutOfRange, backupBuffers_);
    if (!copyBuffers_->InRange())
        return Refuse(Text::CopyBuffersOutOfRange, copyBuffers_);

    // Nothing is written above this point. A range check added further down could refuse after
    // part of the record had already changed.
    StoreTime(start_, config_.mergeStart);
    StoreTime(end_, config_.mergeEnd);
    // The check above limits the value to 0 through 10, so the cast loses nothing.
    config_.throttleSpeed = static_cast<std::uint16_t>(throttle_->Value());
    config_.mergeWhileJobsActive = mergeWhileActive_->isChecked();
    config_.backupBuffers = static_cast<std::uint16_t>(backupBuffers_->Value());
    config_.copyBuffers = static_cast<std::uint16_t>(copyBuffers_->Value());
    config_.postponePurgingDetails = postponePurging_->isChecked();
    config_.deleteDetailFiles = deleteDetailFiles_->isChecked();
    config_.autoRepair = autoRepair_->isChecked();
    // No control shows this hour.
    config_.maintenanceHour = std::min(config_.maintenanceHour, kLastHour);
    return true;
}

} // namespace twdlgs3
