/*
 * Runs a record dialog from its buttons to its result. OK, Enter and the act button all go through
 * accept, and OnOK then lets the page in front and the save step decide whether the sheet may
 * close. Cancel goes through QueryClose and never reaches the save step. The flag acting_ tells an
 * act on a session from a plain OK along that shared path.
 */
#include "twdlgs3/sheet/record_sheet.h"

#include "platform/desktop/help.h"
#include "twdlgs3/sheet/application.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace twdlgs3 {
namespace {

struct KindInfo {
    Text caption;
    std::uint32_t helpContext;
};

const KindInfo& InfoOf(Kind kind)
{
    static const std::map<Kind, KindInfo> kinds = {
        {Kind::Configuration, {Text::ConfigurationCaption, 1600}},
        {Kind::Job, {Text::JobCaption, 1610}},
        {Kind::Tape, {Text::TapeCaption, 1620}},
        {Kind::TapeDrive, {Text::TapeDriveCaption, 1630}},
        {Kind::TapePool, {Text::TapePoolCaption, 1640}},
        {Kind::IpxNode, {Text::IpxNodeCaption, 1650}},
        {Kind::AppleTalkNode, {Text::AppleTalkNodeCaption, 1660}},
        {Kind::TcpIpNode, {Text::TcpIpNodeCaption, 1670}},
        {Kind::Location, {Text::LocationCaption, 1680}},
        {Kind::Password, {Text::PasswordCaption, 1690}},
    };
    // A kind without a row in the table makes at() throw, so a new enumerator needs a row here
    // too.
    return kinds.at(kind);
}

} // namespace

CRecordSheet::CRecordSheet(QWidget* parent, Mode mode, Kind kind)
    : PropertySheet(TWGETSTRING(InfoOf(kind).caption), parent), mode_(mode), kind_(kind)
{
    CRecordDlgApp::SetDialogColours(this);
    if (kind == Kind::Job || kind == Kind::Tape)
        actButton_ = MakeButton(kActButton, Text::ActOnSessionButton, [this] { ActOnSession(); });
    QPushButton* ok = MakeButton(kOkButton, Text::OkButton, [this] { accept(); });
    QPushButton* cancel = MakeButton(kCancelButton, Text::CancelButton, [this] { QueryClose(); });
    MakeButton(kHelpButton, Text::RecordHelpButton, [this] { Help(); });

    // Stays off until OnTabChange has asked the page that comes to the front.
    EnableActButton(false);
    ok->setEnabled(mode != Mode::View);
    (mode == Mode::View ? cancel : ok)->setDefault(true);
}

QPushButton* CRecordSheet::MakeButton(Button id, Text caption, std::function<void()> action)
{
    auto* button = AddButton(ui::Control<QPushButton>(id, TWGETSTRING(caption)));
    ui::OnClick(button, std::move(action));
    return button;
}

Result CRecordSheet::Run(SaveStep save, int firstPage)
{
    save_ = std::move(save);
    firstPage_ = firstPage;
    DoModal();
    // Still NotSaved, its initial value, unless Save got as far as setting it; so a cancelled
    // sheet gives NotSaved.
    return result_;
}

ui::Outcome CRecordSheet::OnInitDialog()
{
    const ui::Outcome outcome = PropertySheet::OnInitDialog();
    SetActivePage(firstPage_);
    return outcome;
}

void CRecordSheet::OnTabChange()
{
    EnableActButton(RecordPage(ActiveIndex())->OffersAct());
}

void CRecordSheet::EnableActButton(bool enabled)
{
    if (actButton_)
        actButton_->setEnabled(enabled);
}

/// Enter does not press the default button, which in view mode is Cancel.
void CRecordSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        accept();
    else
        PropertySheet::keyPressEvent(event);
}

ui::Outcome CRecordSheet::OnOK()
{
    // Enter calls accept even while the OK button is disabled, so view mode is held open here.
    // Acting on a session is the one way past this in view mode.
    return mode_ == Mode::View && !acting_ ? ui::Outcome::Stay : Save();
}

ui::Outcome CRecordSheet::Save()
{
    // Asked first, since nothing may keep the sheet open once the record is written.
    if (!RecordPage(ActiveIndex())->OnKillActive())
        return ui::Outcome::Stay;
    // View mode gets here only when acting, and passes without calling the save step.
    const Result saved = mode_ == Mode::View ? Result::NotSaved : save_();
    if (saved == Result::Refused)
        return ui::Outcome::Stay;
    // Acting in edit mode turns Saved into ActOnSession, and in view mode NotSaved likewise. In
    // new mode the save step's own result is kept, so Saved stays Saved.
    result_ = acting_ && mode_ != Mode::New ? Result::ActOnSession : saved;
    return PropertySheet::OnOK();
}

/// Every text that the operator put into a page goes into the record as shown, or that page refuses it.
void CRecordSheet::RefuseCharacter(const ui::UnstorableText& found)
{
    for (int index = 0; index < PageCount(); ++index) {
        if (RecordPage(index)->isAncestorOf(found.field))
            return RecordPage(index)->RefuseCharacter(found);
    }
}

void CRecordSheet::ActOnSession()
{
    if (!RecordPage(ActiveIndex())->PrepareAct())
        return;
    // If the sheet stays open because something refused, the flag falls back to false, and the
    // next OK is a plain save again.
    const QScopedValueRollback acting(acting_, true);
    accept();
}

void CRecordSheet::QueryClose()
{
    // The question comes last, so it is asked only when there are changes to lose.
    if (mode_ == Mode::View || !HasChanges() || Ask(TWGETSTRING(Text::DiscardChanges)))
        EndDialog(OnCancel());
}

bool CRecordSheet::HasChanges() const
{
    for (int index = 0; index < PageCount(); ++index) {
        if (RecordPage(index)->IsChanged())
            return true;
    }
    return false;
}

bool CRecordSheet::Ask(const QString& question)
{
    return ui::MessageBox(this, question, ui::Box::YesNo | ui::Box::Question, windowTitle()) == ui::Answer::Yes;
}

void CRecordSheet::Help()
{
    desktop::WinHelp({CRecordDlgApp::HelpFile(), desktop::HelpCommand::Context, InfoOf(kind_).helpContext});
}

} // namespace twdlgs3
