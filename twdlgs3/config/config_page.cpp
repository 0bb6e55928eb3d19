/*
 * Asks for the operator's rights on one server, checks the time fields when a page is left, and
 * copies typed times into the record.
 */
#include "twdlgs3/config/config_page.h"

#include "standins/twdlgs2/twdlgs2.h"

namespace twdlgs3 {

ConfigPage::ConfigPage(ui::Id templateId, const QString& caption, records::ConfigRecord& config, std::string server)
    : CRecordPage(templateId, caption), config_(config), server_(std::move(server))
{
}

bool ConfigPage::HasRight(ConfigRight right) const
{
    return TWGETUSERPROFILERIGHTS(server_.c_str(), static_cast<int>(right)) != 0;
}

bool ConfigPage::OnKillActive()
{
    // The check ends at the first field that fails. Fields in a disabled group pass, since they
    // may be empty.
    return std::ranges::all_of(findChildren<QLineEdit*>(), [](QLineEdit* field) {
        auto* time = dynamic_cast<ui::TimeField*>(field);
        return !time || !time->isEnabled() || time->Validate(true);
    });
}

void ConfigPage::StoreTime(const ui::TimeField* field, records::RecordTime& time)
{
    if (const auto typed = field->Time())
        time = records::RecordTime::From(*typed);
}

} // namespace twdlgs3
