/*
 * Declares the page that joins the tracking switches and times with two network lists. The page
 * reads the record when it opens and writes it only in SaveTracker.
 */
#pragma once

#include "twdlgs3/config/config_page.h"
#include "twdlgs3/config/network_list.h"

namespace twdlgs3 {

/// When, and on which networks, the server looks for workstations.
class CClientTrackerPage final : public ConfigPage {
public:
    CClientTrackerPage(records::ConfigRecord& config, std::string server);

    void SaveTracker();

private:
    void OnInitDialog() override;

    // Set when the page opens; SaveTracker stores nothing while it is false.
    bool granted_ = false;
    QGroupBox* tracking_ = new QGroupBox("Tracking");
    QCheckBox* enabled_ = ui::Control<QCheckBox>(171, "Enable");
    QCheckBox* scanDetails_ = ui::Control<QCheckBox>(175, "Scan Detail Workstation Information");
    ui::TimeField* start_ = ui::Control<ui::TimeField>(168);
    ui::TimeField* end_ = ui::Control<ui::TimeField>(169);
    // Each list reports its edits through this callback, since Watch is given only the other
    // controls.
    NetworkList* included_ =
        new NetworkList({.list = 192, .add = 193, .remove = 194, .entry = 172}, [this] { MarkChanged(); });
    NetworkList* excluded_ =
        new NetworkList({.list = 195, .add = 196, .remove = 197, .entry = 173}, [this] { MarkChanged(); });
};

} // namespace twdlgs3
