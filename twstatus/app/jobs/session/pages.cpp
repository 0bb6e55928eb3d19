/*
 * Builds the pages of the sheet and switches its Print button as each becomes active. Messages and
 * session rows are handed over before a page is shown: messages go straight to the pane's files,
 * rows wait in rows_, and OnInitDialog turns them into list contents. A double click on a session
 * leads from the list row to its data, from there to an entry of rows_ and to the index node,
 * whose messages the modal dialog reads.
 */
#include "twstatus/app/jobs/session/pages.h"

#include "platform/base/format.h"
#include "platform/ui/fields.h"
#include "platform/ui/layout.h"
#include "twstatus/app/jobs/session/session_dialog.h"
#include "twstatus/controls/sheet/prop_sheet.h"

namespace twstatus {
namespace {

using enum SortOrder;

// Positions in kSessionColumns, counted from 0; inserting a column before one of them means
// changing its number here.
enum SessionColumn { kStartTime = 3, kStartKey = 13, kFinishKey = 14 };

// The time columns show text but sort by the two hidden number columns at the end, so that
// "Session Start Time" at 3 is ordered by column 13.
constexpr ColumnSpec kSessionColumns[] = {
    {"Status", 30},
    {"Node Name", 100},
    {"ID", 30, Ascending, COLF_RIGHT},
    {.title = "Session Start Time", .width = 130, .order = Descending, .sortedBy = kStartKey},
    {.title = "Session Finish Time", .width = 130, .order = Descending, .sortedBy = kFinishKey},
    {"Files Processed", 100, Ascending, COLF_RIGHT},
    {"KBytes Processed", 100, Ascending, COLF_RIGHT},
    {"Files Missed", 100, Ascending, COLF_RIGHT},
    {"Errors", 50, Ascending, COLF_RIGHT},
    {"Warnings", 80, Ascending, COLF_RIGHT},
    {"Result", 90},
    {"Verify", 90},
    {"Compare", 90},
    TimeKeyColumn("Start Time Sort"),
    TimeKeyColumn("Finish Time Sort"),
};

constexpr unsigned kSessionListStyle =
    CLS_FRAME3D | CLS_HSCROLL | CLS_NOTIFY | CLS_AUTOSORT | CLS_KEEPSEL | CLS_PICTURES;

QWidget* Value(ui::Id id, const QString& text)
{
    auto* field = ui::Control<ui::ValueField>(id);
    field->setText(text);
    return field;
}

// Print is the sheet's Apply button under another label, hence the message's name.
void EnablePrint(const ui::PropertyPage& page, bool enable)
{
    ui::Send(page.Sheet(), WM_SHEETENABLEAPPLY{.enable = enable});
}

} // namespace

CJSJobInfoPage::CJSJobInfoPage(const JobIndexEntry& entry) : C_PropertyPage(kTemplate, "Job Information")
{
    using namespace ui;
    const twdlgs5::JobStatusRecord& job = entry.record;
    // An '&' in the job ID would be taken by the group title as the mark of a shortcut key, so the
    // ID is escaped.
    SetLayout(this,
              Column{
                  Group{"Job " + EscapeMnemonics(base::ToQString(entry.JobIdText())),
                        Form{"Server:", Value(kServer, base::ToQString(entry.ShownServer())),
                             "Type:", Value(kType, JobTypeText(twdlgs5::JSFSTATUSTEXTID(job.type))),
                             "Started:", Value(kStart, base::ToQString(job.startTime)),
                             "Finished:", Value(kFinish, base::ToQString(job.finishTime))}},
                  Row{Group{"Targets", Form{"Required:", Value(kRequired, QString::number(job.targetsRequired)),
                                            "Processed:", Value(kProcessed, QString::number(job.targetsProcessed))}},
                      Group{"Problems", Form{"Errors:", Value(kErrors, QString::number(job.errors)),
                                             "Warnings:", Value(kWarnings, QString::number(job.warnings))}}},
                  Stretch{},
              });
}

void CJSJobInfoPage::OnSetActive()
{
    EnablePrint(*this, false);
}

CJSJobMessagePage::CJSJobMessagePage(int viewConfig)
    : PropertyPage(kTemplate, "Messages"), messages_(new MessagePane(kList, viewConfig, "TRNJS"))
{
    using namespace ui;
    SetLayout(this, Column{Grow{messages_}, "Double-click an error or a warning to learn what to do about it."});
}

void CJSJobMessagePage::WriteSessionStart(std::uint32_t number)
{
    // WriteLine skips the filter, so the heading appears even when only errors are shown.
    messages_->WriteLine(base::Format("Starting Session #%lu", number));
}

void CJSJobMessagePage::OnSetActive()
{
    EnablePrint(*this, true);
}

CJSSessionListPage::CJSSessionListPage(const twdlgs5::FileHandle& status, int viewConfig)
    : PropertyPage(kTemplate, "Sessions"), status_(status), viewConfig_(viewConfig)
{
    ui::Handle<WM_LISTCOMMAND>(this, [this](const WM_LISTCOMMAND& command) {
        if (command.code == LBN_DBLCLK)
            OpenSessionMessages();
    });
}

void CJSSessionListPage::AddSessionRow(const twdlgs5::JobSessionRecord& session, const twdlgs5::StatusIndexNode& node)
{
    // The text is made now, so the record may go afterwards; the node is kept by address and must
    // not move.
    rows_.push_back({FormatSessionRow(session), StateOf(session), &node});
}

void CJSSessionListPage::OnInitDialog()
{
    list_ = StateList::Create(kSessionColumns, this, kList, kSessionListStyle);
    if (!list_) {
        ui::MessageBox(this, "Error! Session List creation fails");
        return;
    }
    ui::SetLayout(this, ui::Column{ui::Grow{list_}, "Double-click a session to see its messages."});
    list_->SortByColumn(kStartTime, false);
    // The data is the index in rows_, since sorting moves rows: the third session added keeps 2
    // wherever it is listed.
    for (RowData index = 0; const SessionRowItem& row : rows_)
        list_->AddRow(row.text, row.state, index++);
}

void CJSSessionListPage::OnSetActive()
{
    EnablePrint(*this, false);
}

void CJSSessionListPage::OpenSessionMessages()
{
    // A double click with no row selected opens nothing.
    if (const int row = list_->List().GetCurSel(); row != kListError)
        CJSSessionMsgDlg(status_, *rows_.at(static_cast<std::size_t>(list_->GetRowData(row))).node, viewConfig_)
            .DoModal();
}

} // namespace twstatus
