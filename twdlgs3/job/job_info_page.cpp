/*
 * Fills a page from a job record and reads the comment back. The constructor arranges the
 * controls, OnInitDialog loads them and looks up the owner and set name by id, and CollectComment
 * puts the comment into a record that the caller supplies.
 */
#include "twdlgs3/job/job_info_page.h"

#include "twdlgs3/database/code_names.h"
#include "twdlgs3/database/dates.h"
#include "twdlgs3/database/object_names.h"

namespace twdlgs3 {
namespace {

constexpr std::size_t kLongestName = 250;
constexpr int kCommentColumns = 50;

} // namespace

CJobInfoPage::CJobInfoPage(Mode mode, const records::JobRecord& job)
    : CRecordPage(571, "Information"), mode_(mode), job_(job)
{
    using namespace ui;
    comment_->Edit()->SetColumns(kCommentColumns);
    // So that a long comment can be scrolled.
    comment_->View()->setEnabled(true);
    // clang-format off
    SetLayout(this, Form{
        Label(217, "Type:"), type_,
        Label(218, "Set Name:"), setName_,
        Label(222, "&Comments:"), comment_,
        Label(212, "Started On:"), Row{startDate_, startTime_},
        Label(214, "Ended On:"), Row{endDate_, endTime_},
        Label(211, "Owner Name:"), owner_,
        Label(216, "Result:"), result_,
        Label(219, "Missed Nodes:"), missedNodes_,
        Label(220, "Missed Volumes:"), missedVolumes_,
        Label(221, "Missed Files:"), missedFiles_,
    });
    // clang-format on
    Watch({comment_});
}

void CJobInfoPage::OnInitDialog()
{
    CRecordPage::OnInitDialog();
    type_->setText(TWLOADSTRING(jobs::RecordTextId(job_.type)));
    result_->setText(ResultName(job_.result));

    // One opened file serves both lookups and closes when this method returns. If it does not
    // open, both names are shown empty.
    ObjectNames names;
    owner_->SetBytes(names.NameOf(job_.ownerId, kLongestName));
    setName_->SetBytes(names.NameOf(job_.setNameId, kLongestName));

    startDate_->setText(FormatRecordDate(job_.started.date));
    startTime_->setText(" " + FormatRecordTime(job_.started.time));
    endDate_->setText(FormatRecordDate(job_.ended.date));
    // A time of zero would read as midnight, so a job without an end date shows no end time.
    if (job_.ended.date.IsSet())
        endTime_->setText(" " + FormatRecordTime(job_.ended.time));

    missedNodes_->setText(QString::number(job_.missedNodes));
    missedVolumes_->setText(QString::number(job_.missedVolumes));
    missedFiles_->setText(QString::number(job_.missedFiles));

    // In New mode the record's comment is not loaded.
    if (mode_ != Mode::New) {
        comment_->SetEditable(mode_ == Mode::Edit);
        comment_->SetBytes(job_.comment);
    }
}

bool CJobInfoPage::CollectComment(records::JobRecord& job) const
{
    // Before OnInitDialog has run, the field does not yet hold the record's comment, and taking it
    // would overwrite that comment.
    if (!IsInitialised())
        return false;
    // The comparison is with what `job` held on entry, which may differ from the record the page
    // shows.
    const std::string before = std::exchange(job.comment, comment_->Bytes());
    return job.comment != before;
}

} // namespace twdlgs3
