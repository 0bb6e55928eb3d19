#pragma once

#include "common/records/job_record.h"
#include "common/records/session_selection.h"
#include "common/records/tape_drive_record.h"
#include "common/records/tape_record.h"
#include "twdlgs3/sessions/record_list.h"
#include "twdlgs3/sheet/record_page.h"

#include <QPlainTextEdit>

namespace twdlgs3 {

/// Where a Sessions page leaves what the operator chose to act on, and finds it again when the dialog comes back.
struct SessionChoice {
    records::SessionSelection& selection;
    int& sortColumn;
};

/// Says which job, tape or drive the sheet is about, and lists the records that belong to it. Writes no file.
class CSessionListPage final : public CRecordPage {
public:
    /// The Sessions pages. That of a job which keeps directories lists those.
    CSessionListPage(const records::JobRecord& job, SessionChoice choice);
    CSessionListPage(const records::TapeRecord& tape, SessionChoice choice);
    /// The Errors pages.
    explicit CSessionListPage(const records::TapeRecord& tape);
    explicit CSessionListPage(const records::TapeDriveRecord& drive);

    bool OffersAct() const override;
    bool PrepareAct() override;

private:
    enum class Content { JobDirectories, JobSessions, TapeSessions, ErasedTapeSessions, TapeErrors, DriveErrors };

    CSessionListPage(Content content, std::uint32_t id, QString identity, std::optional<SessionChoice> choice);

    void OnInitDialog() override;
    std::unique_ptr<RecordColList> MakeList() const;
    void BuildSessionList();
    void UpdateJobHeader();
    void OnSessionDblClk();
    /// False when no row is selected or its record cannot be read.
    bool FillSelection();

    Content content_;
    std::uint32_t id_;
    QString identity_;
    /// None on an Errors page.
    std::optional<SessionChoice> choice_;

    QPlainTextEdit* header_ = ui::Control<QPlainTextEdit>(553);
    ListPlace* place_;
    /// Null until the page is shown, and when the list could not be made.
    std::unique_ptr<RecordColList> list_;
};

} // namespace twdlgs3
