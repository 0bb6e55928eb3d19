/*
 * Reads one session's messages from the status file into a MessagePane as the dialog opens, first
 * those of the session itself and then those of its continuation.
 */
#include "twstatus/app/jobs/session/session_dialog.h"

#include "platform/ui/application.h"
#include "platform/ui/layout.h"
#include "twstatus/app/support/help.h"

namespace twstatus {
namespace {

constexpr std::uint32_t kHelpContext = 1760;

} // namespace

CJSSessionMsgDlg::CJSSessionMsgDlg(const twdlgs5::FileHandle& status, const twdlgs5::StatusIndexNode& session,
                                   int filter)
    : Dialog(kTemplate, "Session Messages"),
      status_(status),
      session_(session),
      messages_(new MessagePane(kList, filter, ""))
{
    using namespace ui;
    auto* print = ui::Control<QPushButton>(kPrint, "&Print");
    SetLayout(this, Column{Grow{messages_}, Buttons{Tag(OkButton(), kOk), print, HelpButton(kHelp)}});
    OnClick(print, [this] { messages_->Print("Job Status: Session Message"); });
}

ui::Outcome CJSSessionMsgDlg::OnInitDialog()
{
    // Done even if no message follows, so that Fill can report a failure to create the files and
    // Print has a file to load.
    messages_->CreateFiles();
    WriteMessagesOf(session_);
    if (session_.continuation)
        WriteMessagesOf(*session_.continuation);
    messages_->Fill();
    adjustSize();
    // Centred after adjustSize, because the position depends on the final size.
    ui::CenterOverWindow(this, ui::MainWindow());
    return ui::Outcome::Stay;
}

void CJSSessionMsgDlg::WriteMessagesOf(const twdlgs5::StatusIndexNode& part)
{
    for (const twdlgs5::StatusIndexNode& node : part.messages) {
        // An entry that cannot be read is skipped, and the rest are still listed.
        if (const auto message = twdlgs5::JSFREADENTRY(status_, node))
            WriteSessionMessage(*message);
    }
}

void CJSSessionMsgDlg::ShowHelp()
{
    WinHelp(kHelpContext);
}

} // namespace twstatus
