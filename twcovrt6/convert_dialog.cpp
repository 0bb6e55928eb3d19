/*
 * Gives the program's dialogs a shared icon, an About item, one help topic and information boxes.
 * The two Refuse overrides take what was found wrong in a field and hand it to Reject with this
 * program's wording.
 */
#include "twcovrt6/convert_dialog.h"

#include "platform/base/format.h"
#include "platform/desktop/help.h"
#include "platform/ui/fields.h"
#include "platform/ui/layout.h"
#include "twcovrt6/texts.h"

namespace twcovrt6 {
namespace {

constexpr std::uint32_t kConversionTopic = 1800;

QIcon ProgramIcon()
{
    return covres::Resources().Icon(covres::Icon::Program);
}

} // namespace

CConvertDialog::CConvertDialog(ui::Id templateId, const QString& caption, QWidget* parent)
    : ui::Dialog(templateId, caption, parent)
{
    setWindowIcon(ProgramIcon());
    // Under this policy Qt builds the context menu from the widget's own actions, so the action
    // added next appears there without further code.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(LoadText(Text::AboutItem), this, &CConvertDialog::ShowAbout);
}

void CConvertDialog::ShowHelp()
{
    desktop::WinHelp({.file = "TARNWELL.HLP", .command = desktop::HelpCommand::Context, .context = kConversionTopic});
}

void CConvertDialog::ShowAbout()
{
    using namespace ui;
    // A plain ui::Dialog, so the box does not get the About item that CConvertDialog adds.
    Dialog about(125, "About Box", this);
    auto* picture = new QLabel;
    picture->setPixmap(ProgramIcon().pixmap(64));
    const Column texts{Control<QLabel>(100, "Tarnwell Conversion Utility 6.0"), "Version 6.0",
                       "Copyright Halvoran. All rights reserved."};
    SetLayout(&about, Column{Row{picture, texts}, Buttons{OkButton()}});
    about.DoModal();
}

void CConvertDialog::Inform(const QString& text)
{
    ui::MessageBox(this, text, ui::Box::Information);
}

void CConvertDialog::RefuseCharacter(const ui::UnstorableText& found)
{
    Reject(found, LoadText(Text::CharacterRefused), ui::Box::Information);
}

void CConvertDialog::RefusePathLength(const ui::OverlongPath& found)
{
    // A path of 135 characters in a field for 127 is reported with both numbers.
    Reject(base::FormatText(LoadText(Text::PathTooLong), found.size, found.limit), found.field, ui::Box::Information);
}

} // namespace twcovrt6
