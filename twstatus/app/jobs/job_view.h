#pragma once

#include "twstatus/app/jobs/state_list.h"

#include <unordered_map>

namespace twstatus {

/// Asks the job status window for a job's Session Information sheet. The answer is the row.
struct WM_JSSESSIONINFO : ui::Message<0x400 + 10, int> {
    int row;
    JobIndexEntry entry;
};

/// The list of jobs: one row for each job of every server that is loaded.
class CJobView final : public QWidget {
public:
    static constexpr int kListId = 5051;

    /// `jobWindow` gets WM_JSSESSIONINFO. When the list cannot be created the view says so, and stays empty.
    explicit CJobView(QObject* jobWindow);

    /// Also deletes the server's jobs that are older than the period.
    void LoadServerJobs(const std::string& server, int deletePeriod);
    /// Removes the rows that were loaded from the server, and gives their number.
    int DeleteServer(std::string_view server);
    void DelSelJob(int row);
    void RemoveAllJob();

    /// The worst state of a listed job.
    JobListState GetJobListState() const;
    int RowCount() const { return list_ ? list_->List().GetCount() : 0; }
    /// `kListError` when there is none.
    int SelectedRow() const { return list_ ? list_->List().GetCurSel() : kListError; }
    const JobIndexEntry& EntryAt(int row) const { return entries_.at(list_->GetRowData(row)); }

    /// Selects the first row when none is selected.
    void FocusList();
    void OpenSelectedJob() const;

private:
    void SortBy(int column);
    void RemoveRow(int row);

    QObject* jobWindow_;
    StateList* list_;
    /// By the data of their rows.
    std::unordered_map<RowData, JobIndexEntry> entries_;
    RowData lastKey_ = 0;
};

} // namespace twstatus
