/*
 * Opens a job's status file, reads its index tree, and walks the tree once to fill the pages. A
 * session node becomes a row and a heading among the messages, and another node becomes a message
 * line, so the message page follows the order of the index. The session page keeps a reference to
 * status_ and the addresses of nodes in tree_, so neither may change while the sheet lives.
 */
#include "twstatus/app/jobs/session/session_sheet.h"

namespace twstatus {
namespace {

using namespace twdlgs5;

constexpr std::uint32_t kHelpContext = 1750;

} // namespace

SessionSheet::SessionSheet(const JobIndexEntry& entry, int viewConfig)
    : CModlessChildPropSheet(QString("Session Information"), nullptr),
      status_(JSFOPEN(entry.StatusPath())),
      tree_(JSFREADNDXTREE(JSFOPEN(entry.IndexPath())).value_or(StatusIndexTree()))
{
    SetButtonCount(3);
    SetSheetButton(0, SheetCommand::Ok, "OK", true);
    SetSheetButton(1, SheetCommand::Apply, "Print", false);
    SetSheetButton(2, SheetCommand::Help, "Help", true);
    SetHelpContext(kHelpContext);

    AddPage(std::make_unique<CJSJobInfoPage>(entry));
    messagePage_ = AddPage(std::make_unique<CJSJobMessagePage>(viewConfig));
    // Held back until the walk shows whether there are sessions; without one, the page is deleted
    // unused.
    auto sessionPage = std::make_unique<CJSSessionListPage>(status_, viewConfig);
    for (const StatusIndexNode& node : tree_) {
        if (!node.isSession) {
            if (const auto message = JSFREADDETAIL(status_, node))
                messagePage_->WriteMessageLine(*message);
        } else if (const auto session = ReadSession(node)) {
            sessionPage->AddSessionRow(*session, node);
            messagePage_->WriteSessionStart(session->number);
        }
    }
    if (sessionPage->HasSessions())
        AddPage(std::move(sessionPage));
}

/// A continued session ends as its second part does.
std::optional<JobSessionRecord> SessionSheet::ReadSession(const StatusIndexNode& node) const
{
    auto session = JSFREADSESSION(status_, node);
    const auto rest = node.continuation ? JSFREADSESSION(status_, *node.continuation) : std::nullopt;
    if (session && rest) {
        // The second part's counts replace the first's and are not added: 2 errors, then 5, give
        // 5. The start time stays that of the first part.
        session->errors = rest->errors;
        session->warnings = rest->warnings;
        session->finishTime = rest->finishTime;
        // A second part without a verify result leaves the first part's in place.
        if (rest->verify != VerifyResult::None)
            session->verify = rest->verify;
        if (rest->compare != CompareResult::None)
            session->compare = rest->compare;
    }
    return session;
}

} // namespace twstatus
