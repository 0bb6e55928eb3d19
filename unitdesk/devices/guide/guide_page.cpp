/*
 * Shows the picture guide one window at a time. Buttons and keys all leave a page through GoTo,
 * which opens the successor at the same position before the old page ends, so the guide seems to
 * be a single window. The pages share currentPage, which is null once the guide has closed. They
 * keep no history: Back is just another link in the table behind FindGuidePage.
 */
#include "unitdesk/devices/guide/guide_page.h"

#include "platform/ui/application.h"
#include "platform/ui/layout.h"

#include <QKeyEvent>
#include <QPointer>
#include <QRadioButton>

namespace unitdesk {
namespace {

/// All pages are alike in size, so that the buttons stay under the pointer.
constexpr QSize kPageSize(380, 240);

QPointer<CGuidePage> currentPage;

} // namespace

void CGuidePage::OpenGuide(std::optional<QPoint> placement, int topic, QWidget* parent)
{
    if (currentPage)
        currentPage->close();
    Open(kFirstGuidePage, placement, topic, parent);
}

CGuidePage* CGuidePage::Current()
{
    return currentPage;
}

void CGuidePage::Open(int page, std::optional<QPoint> placement, int choice, QWidget* parent)
{
    // Cleared first: if FindGuidePage or the constructor throws, the handler must delete null and
    // not an earlier page.
    currentPage = nullptr;
    try {
        currentPage = new CGuidePage(FindGuidePage(page), placement, choice);
        currentPage->CreateResDialog(page, parent);
    } catch (const std::exception&) {
        delete currentPage;
        ResMessageBox(Text::DialogFailed);
    }
}

CGuidePage::CGuidePage(const GuidePageInfo& info, std::optional<QPoint> placement, int choice)
    : CUDDialog(info.page, "Picture Guide"), info_(info), placement_(placement)
{
    using namespace ui;
    const bool first = info.page == kFirstGuidePage;
    auto* body = new QVBoxLayout;
    if (info.picture) {
        auto* frame = ui::Control<QLabel>(kPicture);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setAlignment(Qt::AlignCenter);
        frame->setPixmap(LoadResBitmap(*info.picture));
        body->addWidget(frame, 1);
    }
    // A page with one successor gets no radio buttons; the first page numbers its four 1091 to
    // 1094, a branch page its two 1095 and 1096.
    for (int index = 0; info.next.size() > 1 && index < std::ssize(info.next); ++index) {
        auto* button = ui::Control<QRadioButton>((first ? kFirstTopic : kFirstBranch) + index, info.next[index].label);
        button->setChecked(index == choice);
        choices_.addButton(button, index);
        body->addWidget(button);
    }
    body->addStretch();

    auto* back = ui::Control<QPushButton>(kBack, first ? "&Close" : "< &Back");
    auto* next = ui::Control<QPushButton>(kNext, info.next[0].nextPage == kCloseGuide ? "&Close" : "&Next >");
    SetLayout(this, Column{Note{info.text}, Grow{body}, Buttons{back, next}});
    OnClick(back, [this] { EndDialog(GoTo(info_.back)); });
    // With no radio buttons checkedId() is -1, which max turns into 0, the only successor.
    OnClick(next, [this] { EndDialog(GoTo(info_.next.at(std::max(choices_.checkedId(), 0)).nextPage)); });
    // With auto-default on, the focused Next button would take Enter for itself, and keyPressEvent
    // would not see it.
    back->setAutoDefault(false);
    next->setAutoDefault(false);
    next->setFocus();
    setFixedSize(kPageSize);
    setAttribute(Qt::WA_DeleteOnClose);
}

ui::Outcome CGuidePage::OnInitDialog()
{
    // A page of 380 by 240 in a main window of 800 by 600 goes to (420, 360). Later pages come
    // with a placement and skip this.
    if (const QWidget* frame = ui::MainWindow(); frame && !placement_)
        placement_ = frame->mapToGlobal(QPoint(frame->width() - width(), frame->height() - height()));
    if (placement_)
        move(*placement_);
    return ui::Outcome::Stay;
}

ui::Outcome CGuidePage::OnOK()
{
    return GoTo(info_.page == kFirstGuidePage ? kCloseGuide : kFirstGuidePage, info_.topic);
}

ui::Outcome CGuidePage::OnCancel()
{
    return GoTo(kCloseGuide);
}

ui::Outcome CGuidePage::GoTo(int page, int choice)
{
    currentPage = nullptr;
    if (page != kCloseGuide)
        Open(page, pos(), choice, parentWidget());
    return ui::Outcome::Ok;
}

// There is no OK button for Enter to press.
void CGuidePage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        accept();
    else
        CUDDialog::keyPressEvent(event);
}

} // namespace unitdesk
