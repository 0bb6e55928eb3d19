#pragma once

#include "twdlgs3/config/config_page.h"

namespace twdlgs3 {

/// How the server merges detail files into the database, and with how many buffers.
class CMergeOptionsPage final : public ConfigPage {
public:
    CMergeOptionsPage(records::ConfigRecord& config, std::string server);

    /// False, with the record unchanged, when a number is out of its range.
    bool SaveOptions();

private:
    void OnInitDialog() override;

    bool granted_ = false;
    ui::TimeField* start_ = ui::Control<ui::TimeField>(908);
    ui::TimeField* end_ = ui::Control<ui::TimeField>(909);
    ui::IntegerField* throttle_ = ui::Control<ui::IntegerField>(907);
    QCheckBox* mergeWhileActive_ = ui::Control<QCheckBox>(904, "&Merge detail files while jobs are active.");
    ui::IntegerField* backupBuffers_ = ui::Control<ui::IntegerField>(900);
    ui::IntegerField* copyBuffers_ = ui::Control<ui::IntegerField>(901);
    QCheckBox* postponePurging_ = ui::Control<QCheckBox>(174, "&Postpone Purging Detail Records");
    QCheckBox* deleteDetailFiles_ = ui::Control<QCheckBox>(902, "&Delete detail files.");
    QCheckBox* autoRepair_ = ui::Control<QCheckBox>(905, "&Auto-repair database.");
};

} // namespace twdlgs3
