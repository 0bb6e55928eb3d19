/*
 * Shows a job with its information page and, for job types with details, a list of sessions. The
 * information page reads `resumption.copy` rather than the caller's job, so what an earlier call
 * kept there can be shown again.
 */
#include "common/records/session_selection.h"
#include "twdlgs3/job/job_info_page.h"
#include "twdlgs3/sessions/session_list_page.h"
#include "twdlgs3/sheet/caller_record.h"
#include "twdlgs3/sheet/resumption.h"

namespace twdlgs3 {
namespace {

using records::JobRecord;

// Lives from one call to the next, with the copy of the job and the sort column.
Resumption<JobRecord> resumption;

Result RunJobDialog(QWidget* parent, Mode mode, JobRecord& job, bool reload, records::SessionSelection& selection)
{
    if (reload)
        resumption.Reload(job);
    CRecordSheet sheet(parent, mode, Kind::Job);
    const auto* information = sheet.Add<CJobInfoPage>(mode, resumption.copy);
    if (jobs::InfoOf(job.type).details != jobs::JobDetails::None)
        sheet.Add<CSessionListPage>(job, SessionChoice{selection, resumption.sortColumn});

    return resumption.Run(sheet, [&] {
        if (mode != Mode::Edit)
            return Result::NotSaved;
        // Starts from the caller's job, not from the copy, so `changed` tells whether the comment
        // differs from the one the caller has.
        JobRecord edited = job;
        const bool changed = information->CollectComment(edited);
        // Also an unchanged comment is kept: it may undo one that was kept before.
        (sheet.IsActing() ? resumption.copy : job) = edited;
        return changed ? Result::Saved : Result::NotSaved;
    });
}

} // namespace
} // namespace twdlgs3

uint16_t DBMJOBDLG(QWidget* parent, uint16_t mode, uint16_t, void* job, uint16_t, int reload, void* selection)
{
    using namespace twdlgs3;
    CallerRecord<records::SessionSelection> selected(selection);
    return RunOnBuffer<JobRecord>(
        job, [&](JobRecord& record) { return RunJobDialog(parent, ModeOf(mode), record, reload != 0, *selected); });
}
