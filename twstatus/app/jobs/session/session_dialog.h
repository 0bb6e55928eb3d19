/*
 * Declares the modal dialog that opens from the session list and applies the same message filter
 * as the sheet's message page.
 */
#pragma once

#include "platform/ui/dialog.h"
#include "standins/twdlgs5/twdlgs5.h"
#include "twstatus/app/jobs/session/message_pane.h"

namespace twstatus {

/// The messages of one session, and of its continuation.
class CJSSessionMsgDlg final : public ui::Dialog {
public:
    static constexpr int kTemplate = 5005;
    enum Control { kOk = 5102, kHelp = 5104, kPrint = 5105, kList = 5351 };

    CJSSessionMsgDlg(const twdlgs5::FileHandle& status, const twdlgs5::StatusIndexNode& session, int filter);

private:
    ui::Outcome OnInitDialog() override;
    void ShowHelp() override;
    void WriteMessagesOf(const twdlgs5::StatusIndexNode& part);
    void WriteSessionMessage(const twdlgs5::JobMessageRecord& message) { messages_->WriteMessage(message); }

    // Both are references, so the file and the node must outlive the dialog, which reads them as
    // it opens.
    const twdlgs5::FileHandle& status_;
    const twdlgs5::StatusIndexNode& session_;
    MessagePane* messages_;
};

} // namespace twstatus
