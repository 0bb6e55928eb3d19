/*
 * Shows a location on an off-site page and a sender page, which write into the record when the
 * sheet is saved.
 */
#include "twdlgs3/location/location_pages.h"
#include "twdlgs3/sheet/caller_record.h"
#include "twdlgs3/sheet/record_sheet.h"

namespace twdlgs3 {
namespace {

Result RunLocationDialog(QWidget* parent, Mode mode, records::LocationRecord& location)
{
    CRecordSheet sheet(parent, mode, Kind::Location);
    auto* offSite = sheet.Add<COffSitePage>(mode, location);
    auto* sender = sheet.Add<CSenderPage>(mode, location);
    return sheet.Run([&] {
        // This page can refuse, so it is saved first: after a refusal the sender's fields are
        // still unchanged as well.
        if (!offSite->SaveOffSite())
            return Result::Refused;
        sender->SaveSender();
        return Result::Saved;
    });
}

} // namespace
} // namespace twdlgs3

uint16_t DBMLOCATEDLG(QWidget* parent, uint16_t mode, uint16_t, void* location, uint16_t)
{
    using namespace twdlgs3;
    return RunOnBuffer<records::LocationRecord>(
        location, [&](auto& record) { return RunLocationDialog(parent, ModeOf(mode), record); });
}
