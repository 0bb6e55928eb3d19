#include "twdlgs3/sessions/session_list_page.h"
#include "twdlgs3/sheet/caller_record.h"
#include "twdlgs3/sheet/resumption.h"
#include "twdlgs3/tape/tape_info_page.h"
#include "twdlgs3/tape/usage_pages.h"

namespace twdlgs3 {
namespace {

using records::TapeRecord;

Resumption<TapeRecord> resumption;
/// The caller's record of the call that last filled `resumption.copy`. Where the two differ lie the unsaved edits.
TapeRecord unedited;

/// Acting on a session may have changed the caller's record, so only the fields that were edited are laid over it.
TapeRecord WithUnsavedEdits(TapeRecord tape)
{
    const auto carry = [&](auto... field) {
        ((tape.*field = (resumption.copy.*field != unedited.*field ? resumption.copy : tape).*field), ...);
    };
    if (tape.id == unedited.id) {
        carry(&TapeRecord::poolId, &TapeRecord::set, &TapeRecord::status, &TapeRecord::location,
              &TapeRecord::offSiteLocationId, &TapeRecord::sent, &TapeRecord::lastWritten);
    }
    return tape;
}

Result RunTapeDialog(QWidget* parent, Mode mode, TapeRecord& tape, bool reload, records::SessionSelection& selection)
{
    if (reload) {
        resumption.Reload(tape);
        unedited = tape;
    }
    const TapeRecord shown = WithUnsavedEdits(tape);
    CRecordSheet sheet(parent, mode, Kind::Tape);
    auto* information = sheet.Add<CTapeInfoPage>(mode, shown, resumption.copy);
    sheet.Add<CSessionListPage>(shown, SessionChoice{selection, resumption.sortColumn});
    auto* current = sheet.Add<CTapeCurrentPage>(mode, shown);
    sheet.Add<CTapeTotalPage>(shown);
    sheet.Add<CSessionListPage>(shown);

    const Result result = resumption.Run(sheet, [&] {
        if (mode != Mode::Edit)
            return Result::NotSaved;
        TapeRecord edited = shown;
        // In this order, a tape that has just entered the save set can have its stamp edited.
        if (!information->CollectTapeInfo(edited) || !current->CollectCurrentUsage(edited))
            return Result::Refused;
        // The tape may have been stamped in the save set before the operator acted, and taken out again since.
        if (edited.set == records::TapeSet::Scratch)
            edited.lastWritten = tape.lastWritten;

        if (sheet.IsActing()) {
            resumption.copy = edited;
            unedited = tape;
            return Result::ActOnSession;
        }
        return std::exchange(tape, edited) != edited ? Result::Saved : Result::NotSaved;
    });
    // Saved or discarded, the edits are settled.
    if (result != Result::ActOnSession)
        unedited = resumption.copy;
    return result;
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
