/*
 * Shows the jobs of the loaded servers as rows and keeps the full record of each beside the list.
 * A row and its record are tied by a key stored as the row's data, since row numbers shift when
 * rows are sorted or removed. Loading adds both halves, and every removal goes through one method
 * that drops both. A double click sends the selected job's record to the job window, which opens
 * the details.
 */
#include "twstatus/app/jobs/job_view.h"

#include "platform/ui/layout.h"
#include "platform/ui/message_box.h"
#include "twsnapin/util/trace.h"
#include "twstatus/app/jobs/job_files.h"

namespace twstatus {
namespace {

using enum SortOrder;
using twnet::_TWTRACEFILE;

// Positions in `kColumns`, and so also in the cells of `FormatJobRow`. A column added before one
// of them must be counted here too.
enum Column { kJobId = 2, kStartKey = 10, kFinishKey = 11, kListedServer = 12 };

constexpr ColumnSpec kColumns[] = {
    {"Status", 30},
    {.title = "ServerName", .width = 100, .sortedBy = kListedServer},
    {"Job ID", 60, Descending, COLF_RIGHT},
    {.title = "Job Start Time", .width = 130, .order = Descending, .sortedBy = kStartKey},
    {.title = "Job Finish Time", .width = 130, .order = Descending, .sortedBy = kFinishKey},
    {"Type", 90},
    {"Targets Required", 100, Ascending, COLF_RIGHT},
    {"Targets Processed", 100, Ascending, COLF_RIGHT},
    {"Errors", 50, Descending, COLF_RIGHT},
    {"Warnings", 80, Descending, COLF_RIGHT},
    TimeKeyColumn("Start Time Sort"),
    TimeKeyColumn("Finish Time Sort"),
    {"Real Server", 0},
};

constexpr unsigned kListStyle =
    CLS_FRAME3D | CLS_HSCROLL | CLS_NOTIFY | CLS_AUTOSORT | CLS_KEEPSEL | CLS_RCLICKNOTIFY | CLS_PICTURES;

} // namespace

CJobView::CJobView(QObject* jobWindow)
    : jobWindow_(jobWindow), list_(StateList::Create(kColumns, this, kListId, kListStyle))
{
    // Without a list no handlers are set, and the count is 0 and the selection `kListError`, which
    // keeps the other methods away from the null pointer.
    if (!list_) {
        ui::MessageBox(nullptr, "Error! Job List creation fails");
        return;
    }
    ui::SetLayout(this, ui::Column{list_});
    layout()->setContentsMargins({});
    setFocusProxy(list_);
    SortBy(kJobId);

    ui::Handle<WM_COLLISTCOLCLICK>(this, [this](const WM_COLLISTCOLCLICK& click) { SortBy(click.column); });
    ui::Handle<WM_LISTCOMMAND>(this, [this](const WM_LISTCOMMAND& command) {
        if (command.code == LBN_DBLCLK)
            OpenSelectedJob();
    });
}

void CJobView::SortBy(int column)
{
    list_->SetKeyColumn(kJobId, Descending);
    list_->SortByColumn(column, true);
}

void CJobView::LoadServerJobs(const std::string& server, int deletePeriod)
{
    if (!list_)
        return;
    for (JobIndexEntry& entry : ListServerJobs(server, deletePeriod)) {
        // The row's text and state are taken before the entry is moved into the map. Keys only
        // count up, so a removed row's key is not given out again.
        list_->AddRow(FormatJobRow(entry), StateOf(entry.record), ++lastKey_);
        entries_.emplace(lastKey_, std::move(entry));
    }
}

int CJobView::DeleteServer(std::string_view server)
{
    const int before = RowCount();
    // Going from the bottom up, a removal shifts only rows that were already visited.
    for (int row = before - 1; row >= 0; --row) {
        if (EntryAt(row).server == server) {
            _TWTRACEFILE(0, "DeleteServer::Delete server <%s>\n", server);
            RemoveRow(row);
        }
    }
    return before - RowCount();
}

void CJobView::DelSelJob(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    _TWTRACEFILE(0, "DelSelJob::Delete server <>\n");
    RemoveRow(row);
}

void CJobView::RemoveAllJob()
{
    for (int row = RowCount() - 1; row >= 0; --row) {
        _TWTRACEFILE(0, "RemoveAllJob::Delete server <>\n");
        RemoveRow(row);
    }
}

void CJobView::RemoveRow(int row)
{
    // The key can be read only while the row exists, so the record goes first.
    entries_.erase(list_->GetRowData(row));
    list_->DeleteRow(row);
}

JobListState CJobView::GetJobListState() const
{
    // Taking the maximum relies on the states' numbers rising with severity. An empty list is
    // `Ok`.
    JobListState worst = list_ ? JobListState::Ok : JobListState::NoList;
    for (const auto& [key, entry] : entries_)
        worst = std::max(worst, StateOf(entry.record));
    return worst;
}

void CJobView::FocusList()
{
    setFocus();
    if (RowCount() > 0 && SelectedRow() == kListError)
        list_->List().SetCurSel(0);
}

void CJobView::OpenSelectedJob() const
{
    // The message carries its own copy of the entry.
    if (const int row = SelectedRow(); row != kListError)
        ui::Send(jobWindow_, WM_JSSESSIONINFO{.row = row, .entry = EntryAt(row)});
}

} // namespace twstatus
