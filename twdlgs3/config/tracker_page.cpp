/*
 * Shows when workstations are tracked and which networks are included or excluded, and stores both
 * if the operator holds the tracker right. The right is read on opening and again on saving.
 */
#include "twdlgs3/config/tracker_page.h"

namespace twdlgs3 {

CClientTrackerPage::CClientTrackerPage(records::ConfigRecord& config, std::string server)
    : ConfigPage(593, "Client Tracker", config, std::move(server))
{
    using namespace ui;
    // clang-format off
    SetLayout(this, Column{
        Group{tracking_, Column{enabled_, scanDetails_, Row{"&Start Time:", start_, "&End Time:", end_, Stretch{}}}},
        Group{"Networks (IPX)", Form{"&Include :", included_, "E&xclude :", excluded_}},
    });
    // clang-format on
    Watch({enabled_, scanDetails_, start_, end_});
}

void CClientTrackerPage::OnInitDialog()
{
    CRecordPage::OnInitDialog();
    granted_ = HasRight(ConfigRight::Tracker);
    if (!granted_) {
        // Returning early leaves the controls unfilled, and the disabled time fields are then
        // passed over when the page is left.
        tracking_->setEnabled(false);
        included_->DisableEditing();
        excluded_->DisableEditing();
        return;
    }
    enabled_->setChecked(config_.trackingEnabled);
    scanDetails_->setChecked(config_.scanWorkstationDetails);
    ShowTime(start_, config_.trackingStart);
    ShowTime(end_, config_.trackingEnd);
    included_->Show(config_.includedNetworks);
    excluded_->Show(config_.excludedNetworks);
}

void CClientTrackerPage::SaveTracker()
{
    // Without the first test, the empty lists of a page that was never filled would erase the
    // networks in the record.
    if (!granted_ || !HasRight(ConfigRight::Tracker))
        return;
    config_.trackingEnabled = enabled_->isChecked();
    config_.scanWorkstationDetails = scanDetails_->isChecked();
    StoreTime(start_, config_.trackingStart);
    StoreTime(end_, config_.trackingEnd);
    config_.includedNetworks = included_->Networks();
    config_.excludedNetworks = excluded_->Networks();
}

} // namespace twdlgs3
