#pragma once

#include "twstatus/app/jobs/session/pages.h"
#include "twstatus/controls/sheet/prop_sheet.h"

namespace twstatus {

/// "Session Information": a job's figures, its messages and, if it has any, its sessions. What cannot be read from
/// the job's files is left out.
class SessionSheet final : public CModlessChildPropSheet {
public:
    SessionSheet(const JobIndexEntry& entry, int viewConfig);

    CJSJobMessagePage* MessagePage() const { return messagePage_; }

private:
    std::optional<twdlgs5::JobSessionRecord> ReadSession(const twdlgs5::StatusIndexNode& node) const;

    // The session dialog reads through these for as long as the sheet is open.
    twdlgs5::FileHandle status_;
    twdlgs5::StatusIndexTree tree_;
    CJSJobMessagePage* messagePage_;
};

} // namespace twstatus
