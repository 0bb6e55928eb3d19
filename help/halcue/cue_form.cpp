/*
 * Builds the buttons and the behaviour that the two windows have in common. The constructor makes
 * the three top buttons from the caption lines but connects just the search button; the derived
 * window places the row and connects the other two. Closing is passed on through FormClose.
 */
#include "help/halcue/cue_form.h"

#include "cueres/ids.h"
#include "help/halcue/pictures.h"
#include "platform/base/text.h"
#include "platform/desktop/help.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"

namespace halcue {
namespace {

constexpr QSize kButtonSize(75, 21);
constexpr QSize kArrowSize(13, 13);

QToolButton* TopButton(int id, const QString& caption)
{
    auto* button = ui::Control<QToolButton>(id);
    button->setText(caption);
    button->setFixedHeight(kButtonSize.height());
    // The button may shrink with the row but grows no wider than 75. TCuecard_Screen copies this
    // maximum size for its back button.
    button->setMaximumWidth(kButtonSize.width());
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

// The form keeps a reference to `texts` and reads it again on later clicks, so the file must
// outlive the window.
CueForm::CueForm(const help::TextFile& texts)
    : QWidget(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      texts_(texts),
      SpeedButton1(TopButton(kMenuButton, texts.Line(kMenuCaption))),
      SpeedButton2(TopButton(kSearchButton, texts.Line(kSearchCaption))),
      SpeedButton3(TopButton(kNextButton, texts.Line(kNextCaption)))
{
    setWindowIcon(cueres::Resources().Icon(cueres::Icon::Program));
    ui::OnClick(SpeedButton2, [this] { SpeedButton2Click(); });
}

ui::LayoutItem CueForm::ButtonRow(const ui::LayoutItem& filler) const
{
    const ui::Row row{SpeedButton1, SpeedButton2, SpeedButton3, filler};
    row.Layout()->setSpacing(0);
    return row;
}

QToolButton* CueForm::ArrowButton(int id, const QString& name)
{
    auto* button = ui::Control<QToolButton>(id);
    button->setFixedSize(kArrowSize);
    button->setIcon(LoadPicture("ARROW"));
    button->setAccessibleName(name);
    return button;
}

QLabel* CueForm::Label(int id, const QString& text)
{
    auto* label = ui::Control<QLabel>(id, text);
    label->setWordWrap(true);
    return label;
}

void CueForm::SpeedButton2Click()
{
    // The form stays on top of other windows, so it is minimized first to keep it from covering
    // the viewer.
    showMinimized();
    if (!desktop::WinHelp({.file = base::ToBytes(texts_.Line(kHelpFile)), .command = desktop::HelpCommand::PartialKey}))
        ui::MessageBox(this, "The help viewer could not be started.", ui::Box::Exclamation);
}

void CueForm::closeEvent(QCloseEvent*)
{
    // The event is left accepted, so the window closes whether or not a handler is set.
    if (FormClose)
        FormClose();
}

} // namespace halcue
