/*
 * Adds a preview and a check of job scripts to the general file dialog. The constructor builds the
 * preview group, colours the edit fields and picks the starting directory, mapping a drive if the
 * server's home has none. A change of selection reads the head of the file and fills or clears the
 * preview. OK reads the head again and drops the path unless the header is usable. The caller
 * releases the mapped drive after its last use of the path.
 */
#include "twstatus/app/scripts/script_dialog.h"

#include "platform/base/text.h"
#include "platform/dos/files.h"
#include "platform/dos/paths.h"
#include "platform/ui/application.h"
#include "platform/ui/layout.h"
#include "standins/twnet/scripts.h"
#include "twsnapin/network/product/product_directories.h"
#include "twsnapin/util/drive_mapping.h"
#include "twsnapin/util/path_forms.h"
#include "twsnapin/util/trace.h"
#include "twstatus/app/support/help.h"
#include "twstatus/app/support/resources.h"

#include <QFile>

namespace twstatus {
namespace {

using Mode = CTWFileDlg::Mode;

constexpr int kTemplate = 7001;
constexpr std::uint32_t kSelectHelp = 250;
constexpr std::uint32_t kScriptHelp = 1520;
constexpr int kTraceLevel = 32;
constexpr QSize kIconSize{32, 32};

Text CaptionOf(Mode mode)
{
    switch (mode) {
    case Mode::Select: return Text::SelectScriptCaption;
    case Mode::Open: return Text::OpenScriptCaption;
    default: return Text::DeleteScriptCaption;
    }
}

int JobTypeText(jobs::JobType type)
{
    return jobs::InfoOf(type).scriptTextId;
}

/// Null for a type that has none.
QPixmap JobTypeIcon(jobs::JobType type)
{
    return Twres().BitmapNamed(jobs::InfoOf(type).scriptIcon);
}

/// As much of a header as the file has; empty when it cannot be read.
std::optional<std::string> ReadHead(const std::string& path)
{
    const auto hostPath = dos::Resolve(path);
    if (!hostPath)
        return std::nullopt;
    QFile file(*hostPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file shorter than kSize gives a short string, not an empty optional, so callers can tell a
    // file that is no script from one that cannot be opened.
    return file.read(jobs::JobScriptHeader::kSize).toStdString();
}

std::optional<jobs::JobScriptHeader> UsableHeader(const std::string& head)
{
    const auto header = jobs::JobScriptHeader::Decode(base::AsBytes(head));
    // A head that does not decode and a header that twnet rejects both come back empty, so the
    // preview and the check on OK apply the same test.
    return header && twnet::IsUsableScript(*header) ? header : std::nullopt;
}

} // namespace

CFileDialog::Options ScriptFileOptions(CFileDialog::Purpose purpose)
{
    return {.purpose = purpose,
            .defaultExtension = LoadName(Text::ScriptExtension),
            .filter = TWLOADSTRING(Text::ScriptFilter),
            .showHelp = purpose == CFileDialog::Purpose::Open};
}

CTWFileDlg::CTWFileDlg(Mode mode, std::string_view server, QWidget* parent, Options options)
    : CFileDialog(kTemplate, TWLOADSTRING(CaptionOf(mode)), std::move(options), parent), mode_(mode)
{
    using namespace ui;
    QSizePolicy keepsItsPlace = icon_->sizePolicy();
    // A hidden widget normally gives up its room in the layout. Keeping the room stops the texts
    // beside the icon from shifting when ClearPreview hides it.
    keepsItsPlace.setRetainSizeWhenHidden(true);
    icon_->setSizePolicy(keepsItsPlace);
    icon_->setFixedSize(kIconSize);
    AddBelowLists(
        Panel(Group{"Selected script", Row{Grow{Form{"Job type:", jobType_, "Description:", description_}}, icon_}}));
    for (QWidget* control : findChildren<QWidget*>()) {
        if (ui::ControlId(control))
            OnCtlColor(control);
    }

    std::string directory = twnet::NWGETTWHOMEDIRECTORYBYSERVER(server).value_or("");
    // A home that already has a drive is used as it is. Otherwise the mapping supplies both the
    // drive, kept for the release, and the path on it. If the mapping fails, mappedDrive_ is 0 and
    // the dialog starts in kSystemDirectory.
    if (!twnet::HasDrive(directory)) {
        const auto mapped = twnet::NWAUTOMAPPATH(directory);
        mappedDrive_ = mapped ? mapped->drive : 0;
        directory = mapped ? mapped->path : kSystemDirectory;
    }
    SetInitialDirectory(directory);
}

void CTWFileDlg::ReleaseScriptDrive()
{
    // The member is set to 0 as its value is taken, so a second call does nothing.
    if (mappedDrive_)
        twnet::NWDELETEMAPPEDDRIVE(std::exchange(mappedDrive_, 0));
}

void CTWFileDlg::OnCtlColor(QWidget* control)
{
    twnet::_TWTRACEFILE(kTraceLevel, "CTWFileDlg::OnCtlColor");
    // The cast gives null for a control that is not a line edit, and such a control keeps its
    // palette.
    if (!qobject_cast<QLineEdit*>(control))
        return;
    twnet::_TWTRACEFILE(kTraceLevel, "CTWFileDlg::OnCtlColor Edit");
    QPalette colours = control->palette();
    colours.setColor(QPalette::Text, Qt::red);
    colours.setColor(QPalette::Base, ui::kLightGrey);
    control->setPalette(colours);
}

void CTWFileDlg::OnScriptHelp()
{
    WinHelp(mode_ == Mode::Select ? kSelectHelp : kScriptHelp);
}

void CTWFileDlg::OnLBSelChangedNotify(const std::string& path)
{
    path.empty() ? ClearPreview() : PreviewScript(path);
}

void CTWFileDlg::ClearPreview()
{
    jobType_->clear();
    description_->clear();
    icon_->hide();
}

void CTWFileDlg::PreviewScript(const std::string& path)
{
    // The head is read before the preview is cleared, so a file that cannot be opened leaves the
    // preview as it was.
    const auto head = ReadHead(path);
    if (!head)
        return;
    ClearPreview();
    const auto header = UsableHeader(*head);
    if (!header)
        return description_->setText(TWLOADSTRING(Text::PreviewOfNoScript));

    const QPixmap picture = JobTypeIcon(header->type);
    description_->setText(base::ToQString(header->description));
    jobType_->setText(TWLOADSTRING(JobTypeText(header->type)));
    icon_->setPixmap(picture);
    // A job type without a picture gives a null pixmap; the icon then stays hidden while both
    // texts are shown.
    icon_->setVisible(!picture.isNull());
}

ui::Outcome CTWFileDlg::OnOK()
{
    // The base class must run first, since it sets the path that is checked here. Its outcome is
    // passed on even when the path is then forgotten, so callers have to test GetPathName and not
    // the outcome.
    const ui::Outcome outcome = CFileDialog::OnOK();
    if (!GetPathName().empty() && !CheckScript(GetPathName()))
        ForgetPathName();
    return outcome;
}

bool CTWFileDlg::CheckScript(const std::string& path)
{
    const auto refuse = [&](Text reason) {
        ui::MessageBox(this, base::ToQString(path) + TWLOADSTRING(reason), ui::Box::Information, windowTitle());
        return false;
    };
    if (!dos::Exists(path))
        return refuse(Text::ScriptMissing);
    const auto head = ReadHead(path);
    // A file that exists but cannot be read is refused without a box; one that can be read but has
    // no usable header is refused with one.
    return head && (UsableHeader(*head) || refuse(Text::FileIsNoScript));
}

} // namespace twstatus
