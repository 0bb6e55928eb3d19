/*
 * Collects message lines in two files, then loads one into the list and keeps the other for
 * printing. Lines have to be written before Fill, which closes both files; TempFile ignores a line
 * that comes later. A double click reads the code back from the selected row's text, so no record
 * is kept for a row.
 */
#include "twstatus/app/jobs/session/message_pane.h"

#include "platform/base/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/message_box.h"
#include "twstatus/app/jobs/job_rows.h"
#include "twstatus/app/jobs/session/message_lines.h"
#include "twstatus/app/support/help.h"
#include "twstatus/app/support/resources.h"
#include "twstatus/controls/text/text_view.h"

namespace twstatus {
namespace {

constexpr QSize kListSize(586, 272);
constexpr QMargins kOnePixel(1, 1, 1, 1);

} // namespace

MessagePane::MessagePane(ui::Id listId, int viewConfig, std::string fallbackPrefix)
    : viewConfig_(viewConfig), fallbackPrefix_(std::move(fallbackPrefix))
{
    ui::SetControlId(this, kId);
    list_->CreateColorListBox(this, listId);
    list_->setMinimumSize(kListSize);
    ui::SetLayout(this, ui::Column{list_});
    layout()->setContentsMargins(kOnePixel * 2);
    ui::Handle<WM_LISTCOMMAND>(this, [this](const WM_LISTCOMMAND& command) {
        if (command.code == LBN_DBLCLK)
            ShowMessageHelp();
    });
}

void MessagePane::CreateFiles()
{
    // One attempt is made, even if it fails; otherwise each further line would try to create the
    // files again.
    if (std::exchange(filesTried_, true))
        return;
    plain_.Create(fallbackPrefix_);
    coded_.Create(fallbackPrefix_);
}

void MessagePane::WriteMessage(const twdlgs5::JobMessageRecord& message)
{
    if (PassesFilter(message, viewConfig_))
        Write(CodedLine(message), Printable(message.text));
}

void MessagePane::Write(std::string_view coded, std::string_view plain)
{
    CreateFiles();
    coded_.WriteLine(coded);
    plain_.WriteLine(plain);
}

void MessagePane::Fill()
{
    // Closing flushes the files, so the list reads complete text and a late write failure is known
    // before the check below.
    plain_.Close();
    coded_.Close();
    // The path is empty if CreateFiles was never reached or could not create the file.
    if (!coded_.Path().empty())
        AddFileLinesToList(coded_.HostPath(), *list_);
    if (coded_.HasFailed() || plain_.HasFailed())
        _TARNWELLMSGBOX3(this, Text::MessagesNotWritten, ui::Box::Exclamation);
}

void MessagePane::Print(const QString& title)
{
    CTextView view;
    if (!view.Create(this, kPrintViewId)) {
        ui::MessageBox(this, "Fail creating print view");
        return;
    }
    view.hide();
    view.LoadFile(plain_.Path());
    view.printTitle = title;
    view.PrintFile();
}

void MessagePane::ShowMessageHelp()
{
    const int row = list_->GetCurSel();
    if (row == kListError)
        ui::MessageBox(this, "No message selected yet!");
    else if (const auto context = HelpContextOfLine(base::ToBytes(list_->GetText(row))))
        WinHelp(*context);
}

void MessagePane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The layout's margin of 2 leaves room for this frame, which lies one pixel outside the list:
    // with the list at (2, 2) it starts at (1, 1).
    DrawEdge3D(painter, list_->geometry() + kOnePixel, AllEdges);
}

} // namespace twstatus
