/*
 * Shows one card at a time and moves between cards by id. The buttons and links lead to GoTo,
 * which looks up the card and hands it to Display, where `card_` and the widgets change together.
 * `returnId_` remembers the card on which a link was last followed, and the id "[Return]" leads
 * back there. An id that is not found leaves the current card in place.
 */
#include "help/halcue/cuecard_screen.h"

#include "help/halcue/pictures.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"

#include <QScreen>

namespace halcue {
namespace {

constexpr QSize kClientSize(223, 332);
constexpr int kGapToScreenEdge = 5;
constexpr QColor kNavy(0, 0, 128);

} // namespace

TCuecard_Screen::TCuecard_Screen(const help::TextFile& texts, std::function<void()> showMenu)
    : CueForm(texts), showMenu_(std::move(showMenu))
{
    // FormCreate must come first, since Display uses the back button that it makes. The empty card
    // then hides the picture and both links.
    FormCreate();
    Display({});
}

void TCuecard_Screen::FormCreate()
{
    using namespace ui;
    setWindowTitle(texts_.Line(kCardCaption));
    SpeedButton4 = ui::Control<QToolButton>(kBackButton);
    SpeedButton4->setText(texts_.Line(kBackCaption));
    SpeedButton4->setFixedSize(SpeedButton1->maximumSize());

    QFont bold = font();
    bold.setBold(true);
    Label1->setFont(bold);
    QPalette navy = palette();
    navy.setColor(QPalette::WindowText, kNavy);
    Label1->setPalette(navy);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    const Column body{Label1,
                      Label2,
                      Image1,
                      Stretch{},
                      Row{linkButtons_[0], Grow{linkLabels_[0]}},
                      Row{linkButtons_[1], Grow{linkLabels_[1]}},
                      Row{Stretch{}, SpeedButton4}};
    body.Layout()->setContentsMargins(8, 0, 8, 6);
    SetLayout(this, Column{ButtonRow(Row{}), body});
    layout()->setContentsMargins({});
    setFixedSize(kClientSize);
    // The size must be fixed before this. QRect's bottomRight() is the last pixel inside, hence
    // the 1: on a desktop of 1920 by 1040 the window starts at 1692, 703 and ends 5 pixels short
    // of both edges.
    const QRect desktop = screen()->availableGeometry();
    setGeometry(
        QRect(desktop.bottomRight() + QPoint(1 - kGapToScreenEdge - width(), 1 - kGapToScreenEdge - height()), size()));

    OnClick(SpeedButton1, [this] { SpeedButton1Click(); });
    OnClick(SpeedButton3, [this] { SpeedButton3Click(); });
    OnClick(SpeedButton4, [this] { SpeedButton4Click(); });
    for (std::size_t link = 0; link < linkButtons_.size(); ++link)
        OnClick(linkButtons_[link], [this, link] { FollowLink(link); });
}

void TCuecard_Screen::FormShow(const QString& cardId)
{
    GoTo(cardId);
    ui::BringToTop(this);
}

void TCuecard_Screen::SpeedButton1Click()
{
    Display({});
    showMenu_();
    hide();
}

void TCuecard_Screen::SpeedButton3Click()
{
    // The menu id names no card, so it is handled before GoTo, which would find nothing.
    if (card_.next == kMenuId)
        SpeedButton1Click();
    else
        GoTo(card_.next == kReturnId ? returnId_ : card_.next);
}

void TCuecard_Screen::SpeedButton4Click()
{
    GoTo(card_.previous == kReturnId ? returnId_ : card_.previous);
}

void TCuecard_Screen::FollowLink(std::size_t link)
{
    // The id is copied first because GoTo replaces `card_`. A link that leads nowhere leaves the
    // old return card, and a second link followed overwrites it, so there is one level of return.
    if (const QString from = card_.id; GoTo(card_.links.at(link).id))
        returnId_ = from;
}

bool TCuecard_Screen::GoTo(const QString& id)
{
    const auto line = FindCard(texts_, id);
    if (line)
        Display(LoadCard(texts_, *line));
    return line.has_value();
}

void TCuecard_Screen::Display(Card card)
{
    card_ = std::move(card);
    Label1->setText(card_.title);
    Label2->setText(card_.text);
    Image1->setPixmap(LoadPicture(card_.picture));
    // The picture's place is hidden when the card has none, and shown again by the next card with
    // one.
    Image1->setVisible(card_.picture != kNone);
    for (std::size_t link = 0; link < card_.links.size(); ++link) {
        const QString& text = card_.links[link].text;
        linkLabels_[link]->setText(text);
        linkLabels_[link]->setVisible(text != kNone);
        linkButtons_[link]->setAccessibleName(text);
        linkButtons_[link]->setVisible(text != kNone);
    }
    SpeedButton4->setEnabled(card_.previous != kNoId);
}

} // namespace halcue
