/*
 * Opens the job status window on the demo site a year after the site was built, then goes from a
 * job's row through its sheet to the messages of one session.
 */
#include "standins/demo/demo.h"
#include "twstatus/app/jobs/server_window.h"
#include "twstatus/app/jobs/session/pages.h"
#include "twstatus/app/jobs/session/session_dialog.h"
#include "twstatus/app/jobs/tests/job_test.h"

namespace twstatus {
namespace {

using namespace std::chrono_literals;
using DemoJobs = twtest::OperatorTest;

TEST_F(DemoJobs, AreStillListedAYearLater)
{
    demo::BuildSite();
    // The clock moves before the window opens, because the listing is what expires old jobs.
    clock.Advance(24h * 365);
    BareFrame frame;
    (new CJSWnd(frame, "FS1"))->showMaximized();
    twtest::Window screen = user.Show(&frame);
    EXPECT_EQ(screen.Items(CJobView::kListId).size(), 22);
    screen.Get<CTreeDiskWnd>(CJSServerPage::kTree)->SetItemSelState(1, outline::Check::On);
    EXPECT_EQ(screen.Items(CJobView::kListId).size(), 34);

    // The tabs hold the match to a whole cell.
    screen.DoubleClick(CJobView::kListId, "\t1121\t", [](twtest::Dialog& sheet) {
        sheet.Click("Sessions");
        sheet.DoubleClick(CJSSessionListPage::kList, "FS1/DATA", [](twtest::Dialog& dialog) {
            EXPECT_GT(dialog.Items(CJSSessionMsgDlg::kList).size(), 5000);
            dialog.Click(CJSSessionMsgDlg::kOk);
        });
        sheet.Ok();
    });
}

} // namespace
} // namespace twstatus
