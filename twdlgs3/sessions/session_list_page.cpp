/*
 * Shows a header that names a job, tape or drive above a list of its sessions, directories or
 * drive errors. The public constructors choose a Content, which decides the kind of list and how
 * the page behaves. OnInitDialog builds and fills the list, and after that selection changes
 * update the header and double clicks start the action. PrepareAct copies the selected record into
 * the caller's SessionChoice, which also supplies the row and sort column when the list is filled.
 */
#include "twdlgs3/sessions/session_list_page.h"

#include "platform/ui/application.h"
#include "standins/twdb/twdb.h"
#include "twdlgs3/database/db_file.h"
#include "twdlgs3/sessions/directory_list.h"
#include "twdlgs3/sessions/drive_error_list.h"
#include "twdlgs3/sessions/identity_text.h"
#include "twdlgs3/sessions/session_list.h"
#include "twdlgs3/sheet/record_sheet.h"

namespace twdlgs3 {
namespace {

using records::DirectoryRecord;
using records::DriveErrorRecord;
using records::SessionRecord;
using records::TapeRecord;

constexpr int kSessionsTemplate = 572;
constexpr int kErrorsTemplate = 578;
constexpr QSize kListSize(640, 250);
constexpr int kHeaderLines = 4;

// Copies the record and its session name into the selection. If the record is not found, the
// selection stays as it was.
template <class Record>
bool Select(std::uint32_t id, records::SessionSelection& selection)
{
    const auto record = DbFile<Record>().FindById(id);
    if (record)
        selection.Select(*record, twdb::TWDBBUILDSESSIONNAME(nullptr, record->sourceHostId, record->sourcePathId));
    return record.has_value();
}

std::optional<TapeRecord> TapeOfSession(std::uint32_t sessionId)
{
    const auto session = DbFile<SessionRecord>().FindById(sessionId);
    // A tapeId of 0 means that the session names no tape, so none is looked up.
    return session && session->tapeId != 0 ? DbFile<TapeRecord>().FindById(session->tapeId) : std::nullopt;
}

/// Without the file of tapes nothing is known against it.
bool TapeHoldsItsSessions(std::uint32_t tapeId)
{
    DbFile<TapeRecord> tapes;
    const auto tape = tapes.FindById(tapeId);
    // A tape missing from a file that did open counts as not holding its sessions; only a file
    // that is not open gives the benefit of the doubt.
    return tape ? !tape->IsErased() : !tapes.IsOpen();
}

} // namespace

CSessionListPage::CSessionListPage(const records::JobRecord& job, SessionChoice choice)
    : CSessionListPage(jobs::InfoOf(job.type).details == jobs::JobDetails::Directories ? Content::JobDirectories
                                                                                       : Content::JobSessions,
                       job.id, IdentityText(job), choice)
{
}

CSessionListPage::CSessionListPage(const TapeRecord& tape, SessionChoice choice)
    : CSessionListPage(tape.IsErased() ? Content::ErasedTapeSessions : Content::TapeSessions, tape.id,
                       IdentityText(tape), choice)
{
}

CSessionListPage::CSessionListPage(const TapeRecord& tape)
    : CSessionListPage(Content::TapeErrors, tape.id, IdentityText(tape), std::nullopt)
{
}

CSessionListPage::CSessionListPage(const records::TapeDriveRecord& drive)
    : CSessionListPage(Content::DriveErrors, drive.id, IdentityText(drive), std::nullopt)
{
}

CSessionListPage::CSessionListPage(Content content, std::uint32_t id, QString identity,
                                   std::optional<SessionChoice> choice)
    : CRecordPage(choice ? kSessionsTemplate : kErrorsTemplate, choice ? "Sessions" : "Errors"),
      content_(content),
      id_(id),
      identity_(std::move(identity)),
      choice_(choice),
      place_(new ListPlace(552, kListSize))
{
    header_->setReadOnly(true);
    header_->setEnabled(false);
    header_->setFixedHeight(kHeaderLines * fontMetrics().lineSpacing());
    ui::SetLayout(this, ui::Column{header_, ui::Grow{place_}});

    ui::Handle<twstatus::WM_LISTCOMMAND>(this, [this](const twstatus::WM_LISTCOMMAND& message) {
        if (message.code == twstatus::LBN_SELCHANGE)
            UpdateJobHeader();
        else if (message.code == twstatus::LBN_DBLCLK)
            OnSessionDblClk();
    });
}

void CSessionListPage::OnInitDialog()
{
    CRecordPage::OnInitDialog();
    BuildSessionList();
}

std::unique_ptr<RecordColList> CSessionListPage::MakeList() const
{
    switch (content_) {
    case Content::JobDirectories: return std::make_unique<CDirColList>(id_);
    case Content::JobSessions: return std::make_unique<CSessionColList>(SessionRecord::ByJob, id_);
    case Content::TapeErrors: return std::make_unique<CDriveErrorColList>(DriveErrorRecord::ByTape, id_);
    case Content::DriveErrors: return std::make_unique<CDriveErrorColList>(DriveErrorRecord::ByDrive, id_);
    // Serves both TapeSessions and ErasedTapeSessions; the latter needs the control only for its
    // empty columns.
    default: return std::make_unique<CSessionColList>(SessionRecord::ByTape, id_);
    }
}

void CSessionListPage::BuildSessionList()
{
    header_->setPlainText(identity_);
    auto list = MakeList();
    // On failure list_ stays null, which OffersAct and FillSelection check for.
    if (!list->Create(this)) {
        ui::MessageBox(window(), "Create SessColList Fail.");
        return;
    }
    list_ = std::move(list);
    place_->Hold(list_.get());
    // The list of an erased tape is shown with its columns but without rows.
    if (content_ == Content::ErasedTapeSessions)
        return;
    const ui::WaitCursor cursor;
    // With a choice, the list opens on the row and sort column stored there; an Errors page starts
    // afresh.
    list_->FillRows(choice_ ? ListPosition{choice_->selection.id, choice_->sortColumn} : ListPosition{});
    // Brings the header and the act button in line with the row that FillRows selected.
    UpdateJobHeader();
}

/// The sessions of a job may lie on several tapes, so its header also names that of the selected one.
void CSessionListPage::UpdateJobHeader()
{
    // Other pages keep the identity set at the start, since the tape does not change from row to
    // row.
    if (content_ != Content::JobSessions)
        return;
    const auto id = list_->SelectedId();
    const auto tape = id ? TapeOfSession(*id) : std::nullopt;
    header_->setPlainText(tape ? identity_ + "\r\n" + IdentityTextWithErasure(*tape) : identity_);
    if (!tape)
        return;
    // The mark lets OffersAct answer from the row itself without reading the tape again. Rows
    // start with "0" and get "1" only once they have been selected.
    if (tape->IsErased())
        list_->SetCellText(list_->List().GetCurSel(), CSessionColList::kErasedColumn, "1", false);
    RecordSheet().EnableActButton(!tape->IsErased());
}

void CSessionListPage::OnSessionDblClk()
{
    // Errors pages have no choice to fill, so a double click does nothing there.
    if (choice_)
        RecordSheet().ActOnSession();
}

bool CSessionListPage::OffersAct() const
{
    if (!choice_ || content_ == Content::ErasedTapeSessions)
        return false;
    // Until the list exists no row can be marked as erased, so the page offers the action.
    return !list_ || list_->GetCellText(list_->List().GetCurSel(), CSessionColList::kErasedColumn) != "1";
}

bool CSessionListPage::PrepareAct()
{
    // This has to run first, as the test below reads the tape and session number that it stores.
    if (!FillSelection())
        return false;
    // A double click comes here also while the act button is disabled.
    const records::SessionSelection& selection = choice_->selection;
    // The tape is looked up only for a job's session with a number other than 0; other selections
    // pass.
    return content_ != Content::JobSessions || selection.sessionNumber == 0 || TapeHoldsItsSessions(selection.tapeId);
}

bool CSessionListPage::FillSelection()
{
    const auto id = list_ && choice_ ? list_->SelectedId() : std::nullopt;
    // The ids in a list of directories belong to DirectoryRecord, so the record type has to follow
    // the content.
    const auto select = content_ == Content::JobDirectories ? Select<DirectoryRecord> : Select<SessionRecord>;
    if (!id || !select(*id, choice_->selection))
        return false;
    // Stored only after the record was read, so a failure leaves the earlier sort column in place.
    choice_->sortColumn = list_->SortColumn();
    return true;
}

} // namespace twdlgs3
