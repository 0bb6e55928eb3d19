/*
 * Builds the find box and turns its buttons into messages to its parent. Find Next sends the
 * current options and leaves the box open; cancelling sends a last report and deletes it. An empty
 * search text disables Find Next.
 */
#include "twstatus/controls/text/find_dialog.h"

#include "platform/ui/layout.h"

namespace twstatus {

FindDialog::FindDialog(QWidget* owner, const FindOptions& options)
    : Dialog(kTemplate, "Find", owner), findNext_(ui::OkButton("&Find Next"))
{
    using namespace ui;
    SetLayout(this, Column{
                        Form{"Fi&nd what:", text_},
                        Row{matchCase_, Stretch{}, Group{"Direction", Row{up_, down_}}},
                        Buttons{findNext_, CancelButton()},
                    });
    text_->SetBytes(options.text);
    matchCase_->setChecked(options.matchCase);
    (options.down ? down_ : up_)->setChecked(true);
    OnEdit(text_, [this] { UpdateControls(); });
    // Taken before the focus moves to the text, because the lock notes the focused widget and
    // later gives it the focus back.
    lock_.emplace(this);
    Focus(text_);
}

ui::Outcome FindDialog::OnOK()
{
    Report(commdlg_FindReplace::FR_FINDNEXT);
    return ui::Outcome::Stay;
}

ui::Outcome FindDialog::OnCancel()
{
    // Released before the report, so the main window is enabled again when the owner hears of the
    // end.
    lock_.reset();
    Report(commdlg_FindReplace::FR_DIALOGTERM);
    deleteLater();
    return ui::Outcome::Cancel;
}

void FindDialog::UpdateControls()
{
    findNext_->setEnabled(!text_->text().isEmpty());
}

void FindDialog::Report(commdlg_FindReplace::Event event)
{
    const FindOptions options{.text = text_->Bytes(), .matchCase = matchCase_->isChecked(), .down = down_->isChecked()};
    ui::Send(parent(), commdlg_FindReplace{.event = event, .options = options});
}

} // namespace twstatus
