/*
 * Leads the operator through five stacked pages and submits a job from the last. The server and
 * release enter conversion_ as they are chosen; the paths and ticks are read when the items page
 * is left. The server has to be known before the release page, because its start script supplies
 * the proposed home. A change to page_ or submitted_ shows only after UpdateControls, which sets
 * the page, its description and the buttons.
 */
#include "twcovrt6/wizard.h"

#include "platform/base/clock.h"
#include "platform/base/dos_time.h"
#include "platform/base/format.h"
#include "platform/base/unwritten.h"
#include "platform/ui/application.h"
#include "platform/ui/layout.h"
#include "standins/twcore/job_queue.h"
#include "twcovrt6/login_dialog.h"
#include "twcovrt6/picture_window.h"
#include "twcovrt6/texts.h"

namespace twcovrt6 {
namespace {

using jobs::EarlierRelease;

constexpr int kDescriptionWidth = 210;
// Indexed by page_, so the order must match that in which the constructor adds the pages.
constexpr Text kDescriptions[] = {Text::WelcomePage, Text::ServerPage, Text::ReleasePage, Text::ItemsPage,
                                  Text::SchedulePage};

} // namespace

CConvertWizardDlg::CConvertWizardDlg(QWidget* parent) : CConvertDialog(1027, LoadText(Text::Title), parent)
{
    using namespace ui;
    pages_->addWidget(ui::Control<CPictureWnd>(kPicture));
    pages_->addWidget(Panel(Column{"&Host Server:", server_, Stretch{}}));
    pages_->addWidget(Panel(Column{"&Version:", release_, "Tarnwell &Home Directory:", home_, Stretch{}}));
    pages_->addWidget(Panel(Column{database_, jobs_, scripts_, "Script File &Path:", scriptPath_, Stretch{}}));
    pages_->addWidget(Panel(Column{Form{"&Date", date_, "&Time", time_}, onHold_, Stretch{}}));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignTop);
    description_->setFixedWidth(kDescriptionWidth);
    auto* rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto* about = ui::Control<QPushButton>(kAboutCommand, "&About...");
    auto* exit = ui::Control<QPushButton>(kExit, "E&xit");
    const Row body{description_, Grow{pages_}};
    body.Layout()->setSpacing(16);
    SetLayout(this, Column{Grow{body}, rule, Row{about, Stretch{}, back_, next_, exit}});

    // Qt would otherwise let Return press one of these buttons, and the wizard would move on while
    // the operator is still typing.
    for (QPushButton* button : {about, back_, next_, exit})
        button->setAutoDefault(false);
    home_->SetUpperCase(true);
    scriptPath_->SetUpperCase(true);

    OnClick(about, [this] { ShowAbout(); });
    OnClick(back_, [this] { OnBack(); });
    OnClick(next_, [this] { OnNext(); });
    OnClick(exit, [this] { EndDialog(Outcome::Ok); });
    OnChoice(server_, [this] { conversion_.server = base::ToBytes(server_->currentText()); });
    OnChoice(release_, [this] { OnReleaseChoice(); });
    // Remembers that the operator edited the home, so that a later choice of release leaves it
    // alone.
    OnEdit(home_, [this] { homeTyped_ = true; });
}

ui::Outcome CConvertWizardDlg::OnInitDialog()
{
    // In the order of their numbers.
    release_->addItems({ReleaseName(EarlierRelease::Release4), ReleaseName(EarlierRelease::Release5)});
    // The index in the list is the enumeration's value, and OnReleaseChoice casts it back, so the
    // items must keep that order.
    release_->setCurrentIndex(static_cast<int>(conversion_.release));
    for (QCheckBox* item : {database_, jobs_, scripts_})
        item->setChecked(true);
    date_->SetDate(base::Now().date());
    time_->SetTime(base::Now().time());
    next_->setFocus();
    return ui::Outcome::Stay;
}

void CConvertWizardDlg::UpdateControls()
{
    pages_->setCurrentIndex(page_);
    description_->setText(LoadText(kDescriptions[page_]).remove(u'\r'));
    back_->setEnabled(page_ != kWelcomePage);
    next_->setText(LoadText(submitted_ ? Text::DoneButton : Text::NextButton));
}

void CConvertWizardDlg::OnNext()
{
    // Checks only the page in view; a refused field keeps the wizard there.
    if (!ValidateTexts(pages_->currentWidget()))
        return;
    if (page_ == kSchedulePage)
        return SubmitConversionJob();
    if (page_ == kItemsPage && !ValidateItems())
        return;
    ++page_;
    if (page_ == kServerPage)
        FillServerList();
    // Happens at each step from the server page to the release page, so a home found in the script
    // replaces even a typed one.
    if (const auto home = page_ == kReleasePage ? FindHomeInStartScript(conversion_.server) : std::nullopt)
        ProposeHome(*home);
    UpdateControls();
}

void CConvertWizardDlg::OnBack()
{
    // Lets the operator change something and submit another job, where Next would otherwise close
    // the wizard.
    submitted_ = false;
    --page_;
    UpdateControls();
}

void CConvertWizardDlg::FillServerList()
{
    const auto servers = ListHostServers();
    // Cleared before the result is looked at, so a failed listing does not leave old servers on
    // show.
    server_->clear();
    if (!servers)
        return Inform(base::FormatText(LoadText(Text::HostFilesNotWritten), base::UnwrittenFilesText()));
    for (const std::string& server : *servers)
        server_->addItem(base::ToQString(server));
    // The filled list shows its first entry, so that server is taken without waiting for a choice.
    if (!servers->empty())
        conversion_.server = servers->front();
}

void CConvertWizardDlg::OnReleaseChoice()
{
    conversion_.release = static_cast<EarlierRelease>(release_->currentIndex());
    // Only release 4 has a home to look up here; going back to release 5 leaves the field as it
    // is.
    if (conversion_.release != EarlierRelease::Release4 || homeTyped_)
        return;
    if (const auto home = FindRelease4Home(conversion_.server))
        ProposeHome(*home);
    else
        Inform(LoadText(Text::NoRelease4Home));
}

void CConvertWizardDlg::ProposeHome(const std::string& home)
{
    home_->SetBytes(base::ToUpper(home));
    // Reset after the field is filled, so a proposal does not count as typed and a later one may
    // replace it.
    homeTyped_ = false;
}

bool CConvertWizardDlg::ValidateItems()
{
    conversion_.homeDirectory = home_->Bytes();
    conversion_.scriptPath = scriptPath_->Bytes();
    conversion_.database = database_->isChecked();
    conversion_.jobs = jobs_->isChecked();
    conversion_.scripts = scripts_->isChecked();
    const auto complaint = Validate(conversion_);
    // Validate may have rewritten the paths even when it complains, so the fields are updated
    // before the box appears.
    home_->SetBytes(conversion_.homeDirectory);
    scriptPath_->SetBytes(conversion_.scriptPath);
    if (complaint)
        Inform(*complaint);
    return !complaint;
}

void CConvertWizardDlg::SubmitConversionJob()
{
    // After a success the same button reads Done and closes the wizard.
    if (submitted_)
        return EndDialog(ui::Outcome::Ok);
    if (!date_->Validate() || !time_->Validate())
        return;
    // An empty date becomes an invalid QDate, which cannot be packed, so it is refused here along
    // with a missing time.
    if (!time_->Time() || !base::PackDosDateTime(date_->Date().value_or(QDate())))
        return Inform(LoadText(Text::BadSchedule));
    if (conversion_.OverwritesDatabase() &&
        ui::MessageBox(this, LoadText(Text::AskOverwrite), ui::Box::YesNo | ui::Box::Exclamation) != ui::Answer::Yes)
        return;

    std::optional<Login> login;
    if (const auto user = UserToLogIn(conversion_)) {
        CServerLoginDlg dialog(conversion_.server, *user, this);
        // Cancelling leaves submitted_ false, so Next can be clicked again.
        if (dialog.DoModal() != ui::Outcome::Ok)
            return Inform(LoadText(Text::SubmitCancelled));
        login = dialog.Entered();
    }

    const ui::WaitCursor cursor;
    // Both values can be dereferenced because the schedule check has already turned away a missing
    // one.
    const QDateTime runAt(*date_->Date(), *time_->Time(), Qt::UTC); // only its fields count
    const nw::Code result =
        twcore::TWSUBMITQUEUEJOB(conversion_.server, MakeJob(conversion_, login, runAt, onHold_->isChecked()));
    // Only a success turns Next into Done; after a failure the next click tries again.
    submitted_ = result.Ok();
    QString failure = base::FormatText(LoadText(Text::SubmitFailed), result.Signed(), conversion_.server);
    // The number alone does not tell the operator that the rights lack.
    if (result == nw::kNoQueueRight)
        failure += LoadText(Text::NoQueueRight);
    Inform(submitted_ ? LoadText(Text::Submitted) : failure);
    UpdateControls();
}

} // namespace twcovrt6
