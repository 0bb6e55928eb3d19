/*
 * Builds the menu window of eight sections and switches between it and the card window that it
 * owns. Captions, section texts and the name of the INI file are read by line number from one text
 * file. A section's button leads through ShowCard, which shows the card window and hides this one;
 * the callback given to the card window leads back through ShowMenu. A filter on the whole
 * application watches the keys of both windows for the credits sequence.
 */
#include "help/halcue/master_screen.h"

#include "platform/base/text.h"
#include "platform/dos/profile.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

namespace halcue {
namespace {

constexpr char kWindowClass[] = "TMaster_Screen";
constexpr char kIniSection[] = "Cue Cards";
constexpr char kStartupKey[] = "Startup";
/// Where the setting goes when TWTEXT.CUE names no plain file.
constexpr char kDefaultIniFile[] = "HALCUE.INI";
constexpr std::string_view kNotInFileNames = "\\/:*?\"<>|";
constexpr std::string_view kCreditsKeys = "TAPES";
constexpr int kSectionWidth = 230;

QLabel* Styled(QLabel* label, const std::function<void(QFont&)>& change)
{
    QFont font = label->font();
    change(font);
    label->setFont(font);
    return label;
}

/// A name of printable characters that leads into no other directory: a damaged line names the default.
QString IniFileName(const help::TextFile& texts)
{
    const QString name = texts.Line(kIniFile);
    // The range is tested first, so toLatin1 meets only ASCII characters. CARDS/CUE.INI fails at
    // its slash, CUECARDS.INI passes.
    const auto plain = [](QChar c) {
        return c > u' ' && c < u'\x7F' && kNotInFileNames.find(c.toLatin1()) == kNotInFileNames.npos;
    };
    // all_of holds for an empty name, so that case needs its own test. The test for a leading dot
    // stops "..", whose characters would all pass.
    if (name.isEmpty() || name.startsWith(u'.') || !std::ranges::all_of(name, plain))
        return kDefaultIniFile;
    return name;
}

} // namespace

std::optional<help::TextFile> TMaster_Screen::LoadTexts(const base::HostPath& directory)
{
    const base::HostPath path = directory / "TWTEXT.CUE";
    auto texts = help::TextFile::Load(path);
    if (!texts)
        ui::MessageBox(nullptr, "The cue cards cannot be shown: " + QString::fromStdString(path) + " cannot be read.",
                       ui::Box::Stop);
    return texts;
}

TMaster_Screen::TMaster_Screen(const help::TextFile& texts, const base::HostPath& directory)
    : CueForm(texts),
      Cuecard_Screen(texts, [this] { ShowMenu(); }),
      iniName_(IniFileName(texts)),
      ini_(dos::Profile(iniName_.toStdString())),
      formerIni_(directory / iniName_.toStdString())
{
    FormCreate();
}

void TMaster_Screen::FormCreate()
{
    using namespace ui;
    QApplication::setApplicationName(texts_.Line(kCardCaption));
    qApp->installEventFilter(this);
    SpeedButton1->setEnabled(false);
    SpeedButton3->setEnabled(false);
    // With the minimum equal to the maximum, the layout can neither shrink nor stretch the
    // buttons.
    for (QToolButton* button : {SpeedButton1, SpeedButton2, SpeedButton3})
        button->setMinimumSize(button->maximumSize());

    auto* Panel1 = new QWidget;
    Panel1->setBackgroundRole(QPalette::Dark);
    Panel1->setAutoFillBackground(true);
    QLabel* Label1 =
        Styled(Label(0, texts_.Line(kHeadline)), [](QFont& font) { font = QFont(font.family(), 24, QFont::Bold); });
    QLabel* Label2 = Styled(Label(0, texts_.Line(kSubHeadline)), [](QFont& font) { font.setItalic(true); });
    auto* bevel = new QFrame;
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    CheckBox1 = ui::Control<QCheckBox>(kStartupBox, texts_.Line(kStartupCaption));
    // The value beside the program, or "1" when there is none, serves as the default for the main
    // file. A ticked box means a value starting with 0: with Startup=0 in the former file and no
    // entry in the main one, the box starts ticked.
    const std::string former = formerIni_.GetString(kIniSection, kStartupKey, "1");
    CheckBox1->setChecked(ini_.GetString(kIniSection, kStartupKey, former).starts_with('0'));
    OnClick(CheckBox1, [this] { CheckBox1Click(); });

    const Column body{Label1, Label2, bevel,
                      Row{Column{Section(0), Section(1), Section(2), Section(3)},
                          Column{Section(4), Section(5), Section(6), Section(7)}},
                      Row{Stretch{}, CheckBox1}};
    body.Layout()->setContentsMargins(16, 4, 16, 12);
    body.Layout()->setSpacing(10);
    SetLayout(this, Column{ButtonRow(Grow{Panel1}), body});
    layout()->setContentsMargins({});
    setFixedSize(sizeHint());

    const QString caption = ' ' + texts_.Line(kTitle) + ' ';
    // An earlier copy is found by class and caption and asked to close. This must come before the
    // window is published under the same pair, or the search could find this very window.
    desktop::PostClose(desktop::FindWindow(kWindowClass, base::ToBytes(caption)));
    setWindowTitle(caption);
    published_ = std::make_unique<desktop::PublishedWindow>(this, kWindowClass, base::ToBytes(caption));
}

ui::LayoutItem TMaster_Screen::Section(int index)
{
    // A section takes two lines, its name and its description: index 3 reads kFirstSection + 6 and
    // + 7. Card ids count from one, so the same index opens [Section~4].
    const QString name = texts_.Line(kFirstSection + 2 * index);
    QToolButton* button = ArrowButton(kFirstSectionButton + index, name);
    ui::OnClick(button, [this, index] { ShowCard(QString("[Section~%1]").arg(index + 1)); });
    QLabel* title = Styled(Label(0, name), [](QFont& font) { font.setBold(true); });
    QLabel* text = Label(0, texts_.Line(kFirstSection + 2 * index + 1));
    text->setAlignment(Qt::AlignTop);
    text->setFixedSize(kSectionWidth, 2 * text->fontMetrics().lineSpacing());

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    grid->addWidget(button, 0, 0);
    grid->addWidget(title, 0, 1);
    grid->addWidget(text, 1, 1);
    return grid;
}

void TMaster_Screen::FormActivate(const QString& cardId)
{
    cardId.isEmpty() ? ShowMenu() : ShowCard(cardId);
}

void TMaster_Screen::ShowMenu()
{
    move(screen()->geometry().center() - rect().center());
    ui::BringToTop(this);
}

// The card window is shown before this one hides, so one of the two is on view throughout the
// change.
void TMaster_Screen::ShowCard(const QString& cardId)
{
    Cuecard_Screen.FormShow(cardId);
    hide();
}

// A failed write turns the box back, so that it goes on showing the setting in force.
void TMaster_Screen::CheckBox1Click()
{
    // The program tells of a setting that could not be saved.
    if (!ini_.WriteString(kIniSection, kStartupKey, CheckBox1->isChecked() ? "0" : "1"))
        CheckBox1->toggle();
}

void TMaster_Screen::AppMessage(int key)
{
    // A wrong key sets the count to one if it is itself a T, otherwise to zero. So T T A P E S
    // completes the sequence and T A P X E S does not.
    keysMatched_ = key == kCreditsKeys[keysMatched_] ? keysMatched_ + 1 : key == kCreditsKeys[0];
    if (keysMatched_ < kCreditsKeys.size())
        return;
    // Reset before the box opens: keys pressed in the box pass the filter too, and a count of five
    // would index past the sequence.
    keysMatched_ = 0;
    // Owned by the window on view, the box lies above it although that stays on top.
    ui::MessageBox(isVisible() ? static_cast<QWidget*>(this) : &Cuecard_Screen,
                   "Cue Cards 6.0\nWritten by the Tarnwell developers.", ui::Box::Information, "- CREDITS -");
}

bool TMaster_Screen::eventFilter(QObject* receiver, QEvent* event)
{
    // Every key passes its native window once, before any control sees it.
    if (event->type() == QEvent::KeyPress && receiver->isWindowType())
        AppMessage(static_cast<QKeyEvent*>(event)->key());
    // The filter only watches; the event goes on to its receiver.
    return false;
}

} // namespace halcue
