#include "twdlgs3/config/database_page.h"
#include "twdlgs3/config/options_page.h"
#include "twdlgs3/config/tracker_page.h"
#include "twdlgs3/sheet/caller_record.h"
#include "twdlgs3/sheet/record_sheet.h"
#include "twsnapin/network/product/product.h"

namespace twdlgs3 {
namespace {

Result RunConfigDialog(QWidget* parent, Mode mode, records::ConfigRecord& config, const std::string& server)
{
    CRecordSheet sheet(parent, mode, Kind::Configuration);
    auto* database = sheet.Add<CDatabaseCfgPage>(config, server);
    // The edition whose servers advertise as "FS*" has no client tracker.
    const bool hasTracker = !twnet::TWCONFIGURATION(twnet::ConfigurationItem::FsAdvertisements);
    auto* tracker = hasTracker ? sheet.Add<CClientTrackerPage>(config, server) : nullptr;
    auto* options = sheet.Add<CMergeOptionsPage>(config, server);

    return sheet.Run([&] {
        // The one page that can refuse comes first, so that a refusal leaves the whole record unchanged.
        if (!options->SaveOptions())
            return Result::Refused;
        database->SaveDatabase();
        if (tracker)
            tracker->SaveTracker();
        return Result::Saved;
    });
}

} // namespace
} // namespace twdlgs3

uint16_t DBMCONFIGDLG(QWidget* parent, uint16_t mode, uint16_t, void* configuration, uint16_t, const char* server)
{
    using namespace twdlgs3;
    return RunOnBuffer<records::ConfigRecord>(configuration, [&](auto& config) {
        return RunConfigDialog(parent, ModeOf(mode), config, server ? server : "");
    });
}
