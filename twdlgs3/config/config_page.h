#pragma once

#include "common/records/config_record.h"
#include "twdlgs3/sheet/record_page.h"

#include <QCheckBox>

namespace twdlgs3 {

/// The operator rights that guard the groups of settings.
enum class ConfigRight { Prune = 62, Purge = 63, Tracker = 64, Options = 65 };

/// What the pages of the database configuration share. Rights, not the sheet's mode, decide what they let the operator
/// edit; a group without its right stays empty and is not saved.
class ConfigPage : public CRecordPage {
public:
    /// A time that is typed only in part, or cleared, keeps the page in front: the record has no "no time".
    bool OnKillActive() override;

protected:
    ConfigPage(ui::Id templateId, const QString& caption, records::ConfigRecord& config, std::string server);

    bool HasRight(ConfigRight right) const;

    static void ShowTime(ui::TimeField* field, records::RecordTime time) { field->SetTime(time.ToQTime()); }
    /// The field holds a time by now, since the page could not be left without one.
    static void StoreTime(const ui::TimeField* field, records::RecordTime& time);

    records::ConfigRecord& config_;

private:
    std::string server_;
};

} // namespace twdlgs3
