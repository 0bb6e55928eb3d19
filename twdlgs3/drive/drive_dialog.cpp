/*
 * Shows a tape drive in a sheet with an information page and a session list, and writes a changed
 * address into the caller's record once the operator has confirmed it.
 */
#include "twdlgs3/drive/drive_info_page.h"
#include "twdlgs3/sessions/session_list_page.h"
#include "twdlgs3/sheet/caller_record.h"
#include "twdlgs3/sheet/record_sheet.h"

namespace twdlgs3 {
namespace {

Result RunDriveDialog(QWidget* parent, Mode mode, records::TapeDriveRecord& drive)
{
    CRecordSheet sheet(parent, mode, Kind::TapeDrive);
    const auto* information = sheet.Add<CDriveInfoPage>(mode, drive);
    sheet.Add<CSessionListPage>(drive);

    return sheet.Run([&] {
        // The page compares with `drive` by reference. Collecting into `drive` itself would make
        // old and new address equal, and no change would be noticed.
        records::TapeDriveRecord edited = drive;
        if (mode != Mode::Edit || !information->CollectDriveInfo(edited) ||
            !sheet.Ask(TWGETSTRING(Text::ConfirmDriveAddress)))
            return Result::NotSaved;
        drive = edited;
        return Result::Saved;
    });
}

} // namespace
} // namespace twdlgs3

uint16_t DBMTPDRVDLG(QWidget* parent, uint16_t mode, uint16_t, void* drive, uint16_t)
{
    using namespace twdlgs3;
    return RunOnBuffer<records::TapeDriveRecord>(
        drive, [&](auto& record) { return RunDriveDialog(parent, ModeOf(mode), record); });
}
