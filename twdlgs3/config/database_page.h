#pragma once

#include "twdlgs3/config/config_page.h"

namespace twdlgs3 {

/// When old jobs are pruned and purged.
class CDatabaseCfgPage final : public ConfigPage {
public:
    CDatabaseCfgPage(records::ConfigRecord& config, std::string server);

    void SaveDatabase();

private:
    struct CleanUpGroup {
        ConfigRight right;
        records::CleanUp& settings;
        QCheckBox* enabled;
        ui::IntegerField* age;
        QComboBox* unit;
        ui::TimeField* start;
        bool granted = false;
    };

    void OnInitDialog() override;
    /// An age above the range is refused: put in its place, the least age would prune or purge the most.
    bool OnKillActive() override;
    ui::LayoutItem LayOut(const CleanUpGroup& group, const QString& title, const QString& ageLabel);
    static void Show(const CleanUpGroup& group);
    static void Store(const CleanUpGroup& group);

    CleanUpGroup prune_{ConfigRight::Prune,
                        config_.prune,
                        ui::Control<QCheckBox>(163, "Enable"),
                        ui::Control<ui::IntegerField>(160),
                        ui::Control<QComboBox>(161),
                        ui::Control<ui::TimeField>(162)};
    CleanUpGroup purge_{ConfigRight::Purge,
                        config_.purge,
                        ui::Control<QCheckBox>(167, "Enable"),
                        ui::Control<ui::IntegerField>(164),
                        ui::Control<QComboBox>(166),
                        ui::Control<ui::TimeField>(165)};
};

} // namespace twdlgs3
