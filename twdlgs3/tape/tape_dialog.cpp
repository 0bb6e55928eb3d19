#include "twdlgs3/sessions/session_list_page.h"
#include "twdlgs3/sheet/caller_record.h"
#include "twdlgs3/sheet/resumption.h"
#include "twdlgs3/tape/tape_info_page.h"
#include "twdlgs3/tape/usage_pages.h"

namespace twdlgs3 {
namespace {

using records::TapeRecord;

Resumption<TapeRecord> resumption;

Result RunTapeDialog(QWidget* parent, Mode mode, TapeRecord& tape, bool reload, records::SessionSelection& selection)
{
    if (reload)
        resumption.Reload(tape);
    CRecordSheet sheet(parent, mode, Kind::Tape);
    auto* information = sheet.Add<CTapeInfoPage>(mode, tape, resumption.copy);
    sheet.Add<CSessionListPage>(tape, SessionChoice{selection, resumption.sortColumn});
    auto* current = sheet.Add<CTapeCurrentPage>(mode, tape);
    sheet.Add<CTapeTotalPage>(tape);
    sheet.Add<CSessionListPage>(tape);

    return resumption.Run(sheet, [&] {
        if (mode != Mode::Edit)
            return Result::NotSaved;
        TapeRecord edited = tape;
        // In this order, a tape that has just entered the save set can have its stamp edited.
        if (!information->CollectTapeInfo(edited) || !current->CollectCurrentUsage(edited))
            return Result::Refused;
        const bool changed = edited != tape;
        (sheet.IsActing() ? resumption.copy : tape) = edited;
        return changed ? Result::Saved : Result::NotSaved;
    });
}

} // namespace
} // namespace twdlgs3

uint16_t DBMTAPEDLG(QWidget* parent, uint16_t mode, uint16_t, void* tape, uint16_t, int reload, void* selection)
{
    using namespace twdlgs3;
    CallerRecord<records::SessionSelection> selected(selection);
    return RunOnBuffer<TapeRecord>(
        tape, [&](TapeRecord& record) { return RunTapeDialog(parent, ModeOf(mode), record, reload != 0, *selected); });
}
